/*
 * Looks up the points of a kill in the combo list, falling back to a fixed 50 while that list is
 * empty.
 */
#include "data/game_play_config.h"

#include "engine/core/log.h"

#include <algorithm>

int GamePlayConfig::GetFishPointFromCombo(int curCombo) const {
    const auto& points = ComboInfo.PointPerCombo;
    // Must come before the clamp: an empty list would give an upper bound of -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (points.empty()) return GetFishPointWhenGenerator();
    int i = std::clamp(curCombo - 1, 0, static_cast<int>(points.size()) - 1);
    return points[i];
}

int GamePlayConfig::GetFishPointWhenGenerator() const {
    if (ComboInfo.PointPerCombo.empty()) {
        engine::Log::Error("Null here");
        return 50;
    }
    return ComboInfo.PointPerCombo.front();
}

