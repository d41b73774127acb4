#pragma once
// A running timed skill effect: the seconds it has left and what undoes it when they run out.
#include "engine/core/event.h"

struct SkillEffectBehavior {
    float SkillDuration = 0;
    engine::Callback<> EndDuration;
};
