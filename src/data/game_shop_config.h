#pragma once
// The store products and what each grants (fish, blades, trails, coins, diamonds).
#include "data/content_enums.h"
#include "engine/core/fields.h"

#include <string>
#include <vector>

struct PackageIAP {
#define PACKAGE_IAP_FIELDS(F)                            \
    F(std::string, PackageID)                            \
    F(ProductType, Type, ProductType::Consumable)        \
    F(PackageEvent, Event, PackageEvent::Normal)         \
    F(std::vector<std::string>, ListFishIDItem)          \
    F(std::vector<std::string>, ListBladeIDItem)         \
    F(std::vector<std::string>, ListTrailIDItem)         \
    F(int, AddCoin, 0)                                   \
    F(int, AddDiamond, 0)                                \
    F(bool, isNoAdsNewbie, false)
    ENGINE_FIELDS(PackageIAP, PACKAGE_IAP_FIELDS)
#undef PACKAGE_IAP_FIELDS
};

struct GameShopConfig {
#define GAME_SHOP_CONFIG_FIELDS(F) F(std::vector<PackageIAP>, ListPackageIAP)
    ENGINE_FIELDS(GameShopConfig, GAME_SHOP_CONFIG_FIELDS)
#undef GAME_SHOP_CONFIG_FIELDS

    // The table's own row of this exact product id, or none.
    PackageIAP* GetPackageIAP(const std::string& id);
    const PackageIAP* GetPackageIAP(const std::string& id) const;
};
