/*
 * Finds price rows by package id and joins them with the shop's packs to make the store's
 * products.
 */
#include "data/store_price_config.h"

#include "data/game_shop_config.h"


const StorePrice* StorePriceConfig::GetPrice(const std::string& packageId) const {
    // If an id is there twice, the first row wins. The result points into Prices, so changing that
    // vector can leave it dangling.
    for (const StorePrice& row : Prices)
        if (row.PackageID == packageId) return &row;
    return nullptr;
}


std::vector<platform::Product> StorePriceConfig::ToProducts(const GameShopConfig& packs) const {
    std::vector<platform::Product> products;
    for (const PackageIAP& pack : packs.ListPackageIAP) {
        const StorePrice* price = GetPrice(pack.PackageID);
        // A pack without a price row is left out, so the result can be shorter than the pack list.
        if (!price) continue;
        platform::Product product;
        product.id = pack.PackageID;
        product.title = pack.PackageID;
        product.price = price->Price;
        product.priceValue = price->PriceValue;
        product.currency = price->Currency;
        product.consumable = pack.Type == ProductType::Consumable;
        products.push_back(std::move(product));
    }
    return products;
}
