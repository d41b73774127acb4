#pragma once
// A running timed skill effect: the seconds it has left and what undoes it when they run out.
#include <functional>

struct SkillEffectBehavior {
    float SkillDuration = 0;
    std::function<void()> EndDuration;
};
