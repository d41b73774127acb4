/*
 * Lowers the engine's time scale and raises it again frame by frame in Update until it passes the
 * saved scale. StartSlowdownWorld and StopTime save the values that Restore puts back, and
 * isSlowdown tells Update that a recovery is running.
 */
#include "match/time_manager.h"

#include "engine/core/engine.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"

namespace {
// The physics step at normal speed is this many seconds per unit of time scale.
constexpr double kStepPerScale = 0.02;
}  // namespace

void TimeManager::StartSlowdownWorld(float duration, float factor, engine::Callback<> onComplete) {
    engine::Engine& e = GetEngine();
    SlowdownFactor = factor;
    SlowdownDuration = duration;
    // A slowdown begun during another keeps the first saved values, since the current ones are
    // already slowed. Its callback replaces the waiting one.
    if (isSlowdown) {
        engine::LogDebug("Is on Slowdown");
    } else {
        lastFixedDeltaTime = e.Time().fixedDeltaTime;
        lastTimeScale = e.Time().timeScale;
    }
    isSlowdown = true;
    OnCompleteSlow = std::move(onComplete);
    e.SetTimeScale(factor);
    e.SetFixedDeltaTime(factor * kStepPerScale);
}

void TimeManager::StopTime() {
    engine::Engine& e = GetEngine();
    isSlowdown = false;
    lastFixedDeltaTime = e.Time().fixedDeltaTime;
    lastTimeScale = e.Time().timeScale;
    e.SetTimeScale(0.01);
}

void TimeManager::ResumeTime() {
    GetEngine().SetTimeScale(0.01);
    SlowdownDuration = 0.5f;
    isSlowdown = true;
}

void TimeManager::Update() {
    if (!isSlowdown) return;
    engine::Engine& e = GetEngine();
    // Unscaled time keeps the recovery rate independent of the slowdown. With factor 0.05 and
    // duration 2, the scale gains 0.5 per real second and reaches 1 after about 1.9 seconds.
    double scale = e.Time().timeScale + (1.0 / SlowdownDuration) * e.Time().unscaledDeltaTime;
    if (scale <= lastTimeScale) {
        e.SetTimeScale(scale);
        return;
    }
    Restore();
    // The callback is taken out and cleared before it runs, so it can start a new slowdown whose
    // own callback is not wiped.
    auto done = std::move(OnCompleteSlow);
    OnCompleteSlow.Reset();
    done();
}

void TimeManager::Restore() {
    engine::Engine& e = GetEngine();
    e.SetTimeScale(lastTimeScale);
    e.SetFixedDeltaTime(lastFixedDeltaTime);
    isSlowdown = false;
}

void TimeManager::OnDestroyed() {
    // StopTime leaves the saved values too, so a freeze is undone as well.
    if (isSlowdown || GetEngine().Time().timeScale != lastTimeScale) Restore();
}
