#pragma once
// The identity of one fish in one match: who it is, its points and its own copies of
// its fish, blade and trail records.
#include "data/blade_data.h"
#include "data/content_enums.h"
#include "data/fish_base_multiplayer.h"
#include "data/fish_data.h"
#include "data/fish_point.h"
#include "data/trail_data.h"

#include <string>
#include <vector>

struct FishBase {
    std::string Id;
    std::string Name;
    float Point = 0;
    bool IsBoss = false;
    bool IsFishEvent = false;
    int CoinPlus = 0;
    ItemRate WeaponRate = ItemRate::Normal;
    std::string CountryCode;
    std::vector<std::string> ListMiniFishId;
    ::FishData FishData;
    ::BladeData BladeData;
    ::TrailData TrailData;

    void AddPoint(float amount) { Point += amount; }
    // The ranking record; points rounded to the nearest whole number, halves to even.
    FishPoint GetFishPoint() const;
    FishBaseMultiplayer GetFishBaseForMultiplayer() const;
};
