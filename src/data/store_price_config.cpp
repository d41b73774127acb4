#include "data/store_price_config.h"


const StorePrice* StorePriceConfig::GetPrice(const std::string& packageId) const {
    for (const StorePrice& row : Prices)
        if (row.PackageID == packageId) return &row;
    return nullptr;
}

