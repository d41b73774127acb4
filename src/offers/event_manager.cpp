/*
 * Keeps world time running from one supplied value and turns the whole hours since the stored
 * start into coins. Until Init has supplied a time, no award is given and no new start is written.
 * Claiming, pausing and destruction all restart the clock through CollectCoinCompleted.
 */
#include "offers/event_manager.h"

#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/iso_date.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "save/player_prefs_helper.h"

#include <chrono>

namespace {
constexpr const char* kTimeSleeping = "TimeSleeping";

double HoursBetween(engine::SystemTime from, engine::SystemTime to) {
    return std::chrono::duration<double, std::ratio<3600>>(to - from).count();
}
}  // namespace

void EventManager::Init(std::optional<engine::SystemTime> dateTime) { curDateTime = dateTime; }

void EventManager::Update() {
    if (!curDateTime) return;
    double now = GetEngine().Time().unscaledTime;
    // The first update only notes the engine's clock; later ones add the time passed since the
    // previous update.
    if (startTime)
        *curDateTime += std::chrono::duration_cast<engine::SystemTime::duration>(std::chrono::duration<double>(now - *startTime));
    startTime = now;
}

std::optional<engine::SystemTime> EventManager::TimeSleeping() {
    if (timeSleeping) return timeSleeping;
    std::string stored = PlayerPrefsHelper::GetString(kTimeSleeping, "");
    std::optional<engine::SystemTime> read = stored.empty() ? std::nullopt : engine::ParseIsoDate(stored);
    // With nothing readable stored, counting starts now, so the first award is 0.
    timeSleeping = read ? read : curDateTime;
    return timeSleeping;
}

void EventManager::TimeSleeping(engine::SystemTime value) {
    timeSleeping = value;
    PlayerPrefsHelper::SetString(kTimeSleeping, engine::FormatIsoDateTime(value));
    PlayerPrefsHelper::Save();
}

bool EventManager::HasSleepingAward() {
    if (!curDateTime || isReceived) return false;
    auto since = TimeSleeping();
    // One full hour is the least that GetCoinSleepingAward pays for.
    return since && HoursBetween(*since, *curDateTime) >= 1.0;
}

int EventManager::GetCoinSleepingAward(bool hasAdsWatching) {
    auto since = TimeSleeping();
    if (!curDateTime || !since) return 0;
    // Part hours are dropped: 2.9 hours count as 2.
    int hours = static_cast<int>(HoursBetween(*since, *curDateTime));
    if (hours <= 0) return 0;
    engine::LogDebug("GetCoinSleepingAward: {}", hours);
    const GamePlayConfig& tuning = *GameConfigManager::Instance()->GamePlayConfig;
    int base = tuning.CoinPerHourSleepingAward * hours;
    if (!hasAdsWatching) return std::min(base, tuning.CoinMaxSleepingAward);
    // The cap is multiplied too. With example settings of 100 an hour, a cap of 500 and a factor
    // of 3, seven hours pay 500 plainly and 1500 with the video.
    return std::min(base * tuning.CoinMultipleSleepingAwardVideoAds,
                    tuning.CoinMaxSleepingAward * tuning.CoinMultipleSleepingAwardVideoAds);
}

void EventManager::CollectCoinCompleted() {
    if (!curDateTime) return;
    isReceived = true;
    TimeSleeping(*curDateTime);
}

void EventManager::OnPause(bool paused) {
    // Leaving also marks the award as received, so HasSleepingAward stays false after the return.
    if (paused) CollectCoinCompleted();
}

void EventManager::OnDestroyed() { CollectCoinCompleted(); }
