#pragma once
// The country flags shown beside fish names, each a sprite named by an upper-case
// country code ("US").
#include "engine/core/fields.h"

#include <string>
#include <vector>

struct FlagAssetConfig {
#define FLAG_ASSET_CONFIG_FIELDS(F) F(std::vector<std::string>, FlagSprites)
    ENGINE_FIELDS(FlagAssetConfig, FLAG_ASSET_CONFIG_FIELDS)
#undef FLAG_ASSET_CONFIG_FIELDS

    // The flag named exactly countryCode, else the one named defaultCountry, else
    // empty (none). Names are compared exactly, so "us" never finds "US".
    std::string GetSpriteByCountryCode(const std::string& countryCode, const std::string& defaultCountry) const;
    std::string GetRandomCountryCode() const;
};
