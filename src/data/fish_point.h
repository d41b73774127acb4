#pragma once
// The points of one fish in the match's ranking.
#include "engine/core/fields.h"

#include <string>

struct FishPoint {
#define FISH_POINT_FIELDS(F) \
    F(std::string, fID)      \
    F(int, fPoint, 0)        \
    F(std::string, FishName)
    ENGINE_FIELDS(FishPoint, FISH_POINT_FIELDS)
#undef FISH_POINT_FIELDS
};
