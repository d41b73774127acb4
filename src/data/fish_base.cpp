/*
 * Flattens a match fish into two plain records. The ranking record gets whole points, while the
 * multiplayer one keeps the exact float and carries fish and blade ids instead of their records.
 * Its ping and position stay at their defaults.
 */
#include "data/fish_base.h"

#include <cmath>

FishPoint FishBase::GetFishPoint() const {
    FishPoint point;
    point.fID = Id;
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    point.fPoint = static_cast<int>(std::nearbyint(Point));
    point.FishName = Name;
    return point;
}

FishBaseMultiplayer FishBase::GetFishBaseForMultiplayer() const {
    FishBaseMultiplayer payload;
    payload.PlayerID = Id;
    payload.PlayerName = Name;
    payload.Point = Point;
    payload.IsBoss = IsBoss;
    payload.CountryCode = CountryCode;
    payload.FishID = FishData.Id;
    payload.BladeID = BladeData.Id;
    return payload;
}
