/*
 * Declares the relic map's saved fields as one macro list, from which the struct below is built.
 */
#pragma once
// The relic map's state in the saved document: its tutorial and the legend-blade trial.
#include "engine/core/fields.h"

#include <string>
#include <vector>

// Each row gives a type, a name and a starting value, left blank for texts and the list. Every row
// but the last needs its closing backslash, or the macro ends early.
#define MAP_RELIC_DATA_FIELDS(F)                       \
    F(int, SessionTutorialCount, 0)                    \
    F(std::string, IDBladeTryInTutorial, )             \
    F(bool, isFinishTutorial, false)                   \
    F(bool, isTryLegendWeapon, false)                  \
    F(bool, isHasTriedLegendWeapon, false)             \
    F(std::string, bladeTryId, )                       \
    F(std::string, bladeTriedId, )                     \
    F(std::string, lastMapIdSelected, )                \
    F(int, TryMatchCount, 0)                           \
    F(std::string, bladeIdPlayInGame, )                \
    F(std::vector<std::string>, listBladeTried, )

struct MapRelicData {
    ENGINE_FIELDS(MapRelicData, MAP_RELIC_DATA_FIELDS)
};
