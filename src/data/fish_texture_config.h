#pragma once
// The body and head pictures of each fish, an editing table kept beside the visual
// records; no component holds it and the game reads the visual records instead.
#include "engine/core/fields.h"

#include <string>
#include <vector>

struct FishTexture {
#define FISH_TEXTURE_FIELDS(F) \
    F(std::string, ID)         \
    F(std::string, FishBody)   \
    F(std::string, FishHead)
    ENGINE_FIELDS(FishTexture, FISH_TEXTURE_FIELDS)
#undef FISH_TEXTURE_FIELDS
};

struct FishTextureConfig {
#define FISH_TEXTURE_CONFIG_FIELDS(F) F(std::vector<FishTexture>, ListFishTexture)
    ENGINE_FIELDS(FishTextureConfig, FISH_TEXTURE_CONFIG_FIELDS)
#undef FISH_TEXTURE_CONFIG_FIELDS
};
