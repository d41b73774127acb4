/*
 * Finds a store package by linear search; the first row wins if an id repeats, and the pointer
 * returned lasts only until ListPackageIAP is resized.
 */
#include "data/game_shop_config.h"


PackageIAP* GameShopConfig::GetPackageIAP(const std::string& id) {
    for (PackageIAP& row : ListPackageIAP)
        if (row.PackageID == id) return &row;
    return nullptr;
}

const PackageIAP* GameShopConfig::GetPackageIAP(const std::string& id) const {
    // The search writes nothing, and the result becomes const again on return.
    return const_cast<GameShopConfig*>(this)->GetPackageIAP(id);
}

