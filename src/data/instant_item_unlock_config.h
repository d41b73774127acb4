#pragma once
// The editing table of the instant-unlock offer; the game itself reads the offer
// from the remote configuration, in the shape that CopyToJson writes.
#include "engine/core/fields.h"

#include <string>
#include <vector>

struct InstantItemUnlockConfig {
#define INSTANT_ITEM_UNLOCK_CONFIG_FIELDS(F)     \
    F(int, NumberRoll, 3)                        \
    F(int, LevelShow, 3)                         \
    F(std::vector<std::string>, Fishes)          \
    F(std::vector<std::string>, Blades)          \
    F(std::vector<std::string>, Trails)
    ENGINE_FIELDS(InstantItemUnlockConfig, INSTANT_ITEM_UNLOCK_CONFIG_FIELDS)
#undef INSTANT_ITEM_UNLOCK_CONFIG_FIELDS

    // {NumberRoll, LevelShow, InstantUnlockDatas: [{Id, Type}...]}: fish, then
    // blades, then trails; logged and returned for the clipboard.
    std::string CopyToJson() const;
};
