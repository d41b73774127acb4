/*
 * Declares a trail's row from one field list, with a copy that carries only part of it.
 */
#pragma once
// A trail as the content tables hold it.
#include "data/content_enums.h"
#include "data/shop_item.h"

#include <string>

struct TrailData {
#define TRAIL_DATA_FIELDS(F)                        \
    F(std::string, Id)                              \
    F(std::string, AssetId)                         \
    F(::UnlockType, UnlockBy, ::UnlockType::None)   \
    F(TrailShopItem, ShopData)
    ENGINE_FIELDS(TrailData, TRAIL_DATA_FIELDS)
#undef TRAIL_DATA_FIELDS

    // Ids only.
    TrailData Clone() const {
        // UnlockBy and ShopData keep their starting values, so the copy's UnlockBy is None
        // whatever the source has.
        TrailData copy;
        copy.Id = Id;
        copy.AssetId = AssetId;
        return copy;
    }
};
