#pragma once
// The main road's source: its nodes in order, the fragment surcharge for an owned
// item and the nodes that repeat once the ordered list is used up. The row format is
// also the header of the road's spreadsheet download.
#include "engine/core/fields.h"

#include <string>
#include <vector>

struct ProgressionDataConfig {
    struct ProgressUnlockInOrder {
#define PROGRESS_UNLOCK_IN_ORDER_FIELDS(F) \
    F(std::string, level)                  \
    F(std::string, id)                     \
    F(std::string, type)                   \
    F(int, fragmentRequire, 0)             \
    F(int, coinPlus, 0)                    \
    F(int, coinProgression, 0)
        ENGINE_FIELDS(ProgressUnlockInOrder, PROGRESS_UNLOCK_IN_ORDER_FIELDS)
#undef PROGRESS_UNLOCK_IN_ORDER_FIELDS
    };

    static std::vector<ProgressUnlockInOrder> DefaultLoop();

    struct ProgressionData {
#define PROGRESSION_DATA_FIELDS(F)                                    \
    F(std::vector<ProgressUnlockInOrder>, ListProgressUnlockInOrder)  \
    F(int, FragmentRequirePlusForCollected, 5)                        \
    F(std::vector<ProgressUnlockInOrder>, ListProgressLoop, DefaultLoop())
        ENGINE_FIELDS(ProgressionData, PROGRESSION_DATA_FIELDS)
#undef PROGRESSION_DATA_FIELDS

        // The ordered nodes after the node whose id is mapId, up to the next map node;
        // from the first node when no node has that id.
        std::vector<ProgressUnlockInOrder> GetAllItemInMap(const std::string& mapId) const;
    };

#define PROGRESSION_DATA_CONFIG_FIELDS(F) F(ProgressionData, Data)
    ENGINE_FIELDS(ProgressionDataConfig, PROGRESSION_DATA_CONFIG_FIELDS)
#undef PROGRESSION_DATA_CONFIG_FIELDS

    // Editing aid: labels each ordered node "<position from 1> - <id> - <type>".
    void UpdateLevel();
};
