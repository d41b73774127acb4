#include "data/store_price_config.h"

#include "data/record_json_impl.h"

const StorePrice* StorePriceConfig::GetPrice(const std::string& packageId) const {
    for (const StorePrice& row : Prices)
        if (row.PackageID == packageId) return &row;
    return nullptr;
}

DATA_RECORD_JSON(StorePriceConfig);
