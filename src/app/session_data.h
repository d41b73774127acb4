#pragma once
// The loadout of the next match: who plays, with which fish, blade and trail, on
// which map. Owned by the coordinator.
#include "engine/core/fields.h"

#include <string>

#define SESSION_DATA_FIELDS(F)   \
    F(std::string, PlayerName)   \
    F(std::string, FishId)       \
    F(std::string, BladeId)      \
    F(std::string, TrailId)      \
    F(std::string, MapId)

struct SessionData {
    ENGINE_FIELDS(SessionData, SESSION_DATA_FIELDS)
};
