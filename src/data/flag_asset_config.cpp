/*
 * Finds flags by exact code or at random; the returned sprite name is the code itself. Random
 * flags draw from the cosmetic stream, not the gameplay one.
 */
#include "data/flag_asset_config.h"

#include "data/content_random.h"

#include <algorithm>

std::string FlagAssetConfig::GetSpriteByCountryCode(const std::string& countryCode,
                                                    const std::string& defaultCountry) const {
    // The order sets the priority: the default is tried only after countryCode fails.
    for (const std::string& wanted : {countryCode, defaultCountry})
        if (std::find(FlagSprites.begin(), FlagSprites.end(), wanted) != FlagSprites.end()) return wanted;
    return {};
}

std::string FlagAssetConfig::GetRandomCountryCode() const {
    if (FlagSprites.empty()) return {};
    auto& random = data::ContentRandom(data::kCosmeticStream);
    return FlagSprites[random.Range(0, static_cast<int>(FlagSprites.size()))];
}

