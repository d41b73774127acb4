#pragma once
// A built progression road: its ordered nodes, the surcharge for a node whose own
// item is already owned, the nodes that repeat after the ordered ones, and the
// coin-bonus rule of the main road (levels above minLevelCoin whose remainder by
// minLevelCoin is stepLevelCoin get coinPlusLoop). Event roads are read from JSON
// into this record.
#include "engine/core/fields.h"
#include "progression/progress_unlock_item.h"

#include <vector>

struct ProgressionMap {
#define PROGRESSION_MAP_FIELDS(F)                                 \
    F(std::vector<ProgressUnlockItem>, ListProgressUnlockInOrder) \
    F(int, FragmentRequirePlusForCollected, 0)                    \
    F(std::vector<ProgressUnlockItem>, ListProgressLoop)          \
    F(int, minLevelCoin, 5)                                       \
    F(int, stepLevelCoin, 4)                                      \
    F(int, coinPlusLoop, 100)
    ENGINE_FIELDS(ProgressionMap, PROGRESSION_MAP_FIELDS)
#undef PROGRESSION_MAP_FIELDS
};
