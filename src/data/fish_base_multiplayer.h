/*
 * Declares two plain records from field lists, where an entry gives a type, a name and sometimes a
 * default. The position nests as a record of its own. FishBase::GetFishBaseForMultiplayer fills
 * the rest but leaves pingValue at 0 and CacheLocalPosition at the origin.
 */
#pragma once
// One fish of a room match as it travels between players.
#include "engine/core/fields.h"

#include <string>

struct Vector3Data {
#define VECTOR3_DATA_FIELDS(F) \
    F(float, x, 0)             \
    F(float, y, 0)             \
    F(float, z, 0)
    ENGINE_FIELDS(Vector3Data, VECTOR3_DATA_FIELDS)
#undef VECTOR3_DATA_FIELDS
};

struct FishBaseMultiplayer {
#define FISH_BASE_MULTIPLAYER_FIELDS(F) \
    F(std::string, PlayerID)            \
    F(std::string, PlayerName)          \
    F(std::string, FishID)              \
    F(std::string, BladeID)             \
    F(std::string, CountryCode)         \
    F(bool, IsBoss, false)              \
    F(float, Point, 0)                  \
    F(int, pingValue, 0)                \
    F(Vector3Data, CacheLocalPosition)
    ENGINE_FIELDS(FishBaseMultiplayer, FISH_BASE_MULTIPLAYER_FIELDS)
#undef FISH_BASE_MULTIPLAYER_FIELDS
};
