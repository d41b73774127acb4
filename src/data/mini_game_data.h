#pragma once
// A mini game level as the content tables hold it: its scene and level, and the
// item its win grants.
#include "data/content_enums.h"
#include "data/shop_item.h"

#include <string>

struct MiniGameData {
#define MINI_GAME_DATA_FIELDS(F)                  \
    F(std::string, Id)                            \
    F(int, MiniGameLevel, 0)                      \
    F(std::string, IDReward)                      \
    F(ItemType, ReWardType, ItemType::None)       \
    F(MiniGameShopItem, ShopData)
    ENGINE_FIELDS(MiniGameData, MINI_GAME_DATA_FIELDS)
#undef MINI_GAME_DATA_FIELDS
};
