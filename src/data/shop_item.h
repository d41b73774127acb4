/*
 * Declares the shop records as field lists, each list giving a struct its members, their defaults
 * and the order in which VisitFields walks them. The derived records repeat the base's walk before
 * their own fields, and most set the base's Type in their constructor.
 */
#pragma once
// The shop records that every fish, blade, trail, map and mini-game record carries:
// its shop name, its event, its kind and how it is unlocked and sold. The five are
// one family over ShopItem, so they live together.
#include "data/content_enums.h"
#include "data/map_event.h"
#include "data/record_fields.h"

#include <string>

struct ShopItem {
// The leading :: reaches the enum, because inside the struct MapEvent is also the name of the
// field.
#define SHOP_ITEM_FIELDS(F)              \
    F(std::string, Name)                 \
    F(::MapEvent, MapEvent, ::MapEvent::Default) \
    F(ShopItemType, Type, ShopItemType::Fish)
    ENGINE_FIELDS(ShopItem, SHOP_ITEM_FIELDS)
#undef SHOP_ITEM_FIELDS
};

struct FishShopItem : ShopItem {
#define FISH_SHOP_ITEM_FIELDS(F)                           \
    F(FishUnlockType, UnlockType, FishUnlockType::Progression) \
    F(ItemRate, Rate, ItemRate::Normal)                    \
    F(std::string, Description)                            \
    F(int, ValueRequireUnlock, 0)                          \
    F(std::string, IAP_PackageContains)                    \
    F(int, FishScaleChoseFish, 100)
    // A walk gives Name, MapEvent and Type first, then UnlockType and the rest. This VisitFields
    // hides the base's static one, so a walk through ShopItem covers the base fields alone.
    DATA_DERIVED_FIELDS(FishShopItem, ShopItem, FISH_SHOP_ITEM_FIELDS)
#undef FISH_SHOP_ITEM_FIELDS
    FishShopItem() { Type = ShopItemType::Fish; }
};

// Type belongs to the base, whose default is Fish, so the constructor must set Blade; a Type key
// read from JSON still replaces it.
struct BladeShopItem : ShopItem {
#define BLADE_SHOP_ITEM_FIELDS(F)                               \
    F(BladeUnlockType, UnlockType, BladeUnlockType::VideoReward) \
    F(ItemRate, Rate, ItemRate::Normal)                         \
    F(ListSoundNameCustom, CustomSound, ListSoundNameCustom::None) \
    F(int, ValueRequireUnlock, 0)                               \
    F(std::string, IAP_PackageContains)
    DATA_DERIVED_FIELDS(BladeShopItem, ShopItem, BLADE_SHOP_ITEM_FIELDS)
#undef BLADE_SHOP_ITEM_FIELDS
    BladeShopItem() { Type = ShopItemType::Blade; }
};

struct TrailShopItem : ShopItem {
#define TRAIL_SHOP_ITEM_FIELDS(F)                               \
    F(TrailUnlockType, UnlockType, TrailUnlockType::VideoReward) \
    F(ItemRate, Rate, ItemRate::Normal)                         \
    F(int, ValueRequireUnlock, 0)                               \
    F(std::string, IAP_PackageContains)
    DATA_DERIVED_FIELDS(TrailShopItem, ShopItem, TRAIL_SHOP_ITEM_FIELDS)
#undef TRAIL_SHOP_ITEM_FIELDS
    TrailShopItem() { Type = ShopItemType::Trail; }
};

struct MapShopItem : ShopItem {
#define MAP_SHOP_ITEM_FIELDS(F) F(MapUnlockType, UnlockType, MapUnlockType::Progression)
    DATA_DERIVED_FIELDS(MapShopItem, ShopItem, MAP_SHOP_ITEM_FIELDS)
#undef MAP_SHOP_ITEM_FIELDS
    MapShopItem() { Type = ShopItemType::Map; }
};

// Adds nothing; its kind stays 0 as the shop's readers expect.
struct MiniGameShopItem : ShopItem {
#define MINI_GAME_SHOP_ITEM_FIELDS(F)
    // With an empty list the walk and the field count are the base's own, and with no constructor
    // Type keeps the base's default.
    DATA_DERIVED_FIELDS(MiniGameShopItem, ShopItem, MINI_GAME_SHOP_ITEM_FIELDS)
#undef MINI_GAME_SHOP_ITEM_FIELDS
};
