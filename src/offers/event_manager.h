#pragma once
// The idle-coin clock: coins accumulate in world time from the moment the game
// was last left, and the home screen offers them once per launch.
#include "engine/core/clock.h"
#include "framework/singleton/singleton_mono.h"

#include <optional>

class EventManager : public SingletonMono<EventManager> {
public:
    GFRAMEWORK_TYPE_NAME(EventManager)

    std::optional<engine::SystemTime> curDateTime;
    std::optional<double> startTime;
    std::optional<engine::SystemTime> timeSleeping;
    bool isReceived = false;

    // The current world time (none before world time has arrived).
    void Init(std::optional<engine::SystemTime> dateTime);
    std::optional<engine::SystemTime> TimeSleeping();
    void TimeSleeping(engine::SystemTime value);
    bool HasSleepingAward();
    int GetCoinSleepingAward(bool hasAdsWatching);
    void CollectCoinCompleted();

    void Update() override;
    void OnPause(bool paused) override;
    void OnDestroyed() override;
};
