#pragma once
// The price shown for every product the game can sell. The store itself charges
// nothing here; this table is what the local store shows and reports.
#include "engine/core/fields.h"
#include "platform/store.h"

#include <string>
#include <vector>

struct GameShopConfig;

struct StorePrice {
#define STORE_PRICE_FIELDS(F)        \
    F(std::string, PackageID)        \
    F(std::string, Price)            \
    F(double, PriceValue, 0)         \
    F(std::string, Currency)
    ENGINE_FIELDS(StorePrice, STORE_PRICE_FIELDS)
#undef STORE_PRICE_FIELDS
};

struct StorePriceConfig {
#define STORE_PRICE_CONFIG_FIELDS(F) F(std::vector<StorePrice>, Prices)
    ENGINE_FIELDS(StorePriceConfig, STORE_PRICE_CONFIG_FIELDS)
#undef STORE_PRICE_CONFIG_FIELDS

    const StorePrice* GetPrice(const std::string& packageId) const;
    // The store's product list: every pack that has a price, consumable unless the
    // pack is a one-time product.
    std::vector<platform::Product> ToProducts(const GameShopConfig& packs) const;
};
