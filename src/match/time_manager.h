#pragma once
// Slow motion for the gameplay scene: a death slows the whole game (time scale and
// physics step together) and lets it recover linearly in real time. Nothing else
// changes the global time scale.
#include "engine/core/event.h"
#include "framework/singleton/singleton_mono.h"

class TimeManager : public SingletonMono<TimeManager> {
public:
    GFRAMEWORK_TYPE_NAME(TimeManager)

    float SlowdownFactor = 0.05f;
    // The recovery rate: the scale rises by 1 per this many real seconds.
    float SlowdownDuration = 2.0f;
    bool isSlowdown = false;
    double lastFixedDeltaTime = 0.02;
    double lastTimeScale = 1;
    engine::Callback<> OnCompleteSlow;

    void StartSlowdownWorld(float duration, float factor, engine::Callback<> onComplete = {});
    void StopTime();
    void ResumeTime();

    void Update() override;
    // Leaving the scene mid-recovery must not leave the whole game slowed.
    void OnDestroyed() override;

private:
    void Restore();
};
