/*
 * The earned size, CurScale, is kept apart from the scale put on the transform. AddScale bounds
 * the earned size and then redraws it, while ResetCurScale only adds plusScale and applies
 * minScale for display, so lent size never becomes earned size.
 */
#include "fish/fish_growth.h"

#include "data/game_config_manager.h"
#include "data/snow_ball_data_config.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "fish/fish_behavior.h"
#include "fish/fish_services.h"

#include <algorithm>

float FishGrowth::ShownScale(float size, float lent, float least, float most) {
    // std::clamp needs its bounds in order. With least 3 and most 2 the upper bound becomes 3, so
    // the result is 3.
    return std::clamp(size + lent, least, std::max(least, most));
}

float FishGrowth::MaxScaleForFish() const {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    return fish_.Data.IsBoss ? tuning.MaxScaleBoss : tuning.MaxScale;
}

void FishGrowth::AddScale(float scale) {
    fish_.CurScale = std::clamp(fish_.CurScale + scale, 1.0f, std::max(1.0f, MaxScaleForFish()));
    fish_.ResetCurScale();
}

void FishGrowth::ResetCurScale() {
    float shown = ShownScale(fish_.CurScale, fish_.plusScale, fish_.minScale, MaxScaleForFish());
    fish_.GetObject().transform.localScale = {shown, shown, shown};
}

void FishGrowth::ResetScale() {
    fish_.CurScale = 1;
    if (fish_.agent) fish_.agent->radius = 1;
    fish_.GetObject().transform.localScale = {1, 1, 1};
}

std::optional<float> FishGrowth::SnowBallGrowthAtKill(int kill) const {
    GameConfigManager* config = FishServices::Config();
    if (!config || !config->SnowBallDataConfig) return std::nullopt;
    const SnowBallData& row = config->SnowBallDataConfig->SnowBallDatas;
    // The zero test avoids a modulo by zero. With KillCountBuffScale 5, kills 5 and 10 give
    // BuffScale and kill 6 gives scalePerKill.
    bool buff = row.KillCountBuffScale != 0 && kill % row.KillCountBuffScale == 0;
    return buff ? row.BuffScale : row.scalePerKill;
}
