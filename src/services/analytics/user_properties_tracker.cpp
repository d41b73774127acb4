/*
 * Counts player events and play time, keeps the running totals in the preference store and passes
 * them on as analytics user properties. Counters and totals share one path: read the stored value,
 * add to it, hand the result to SetProperty, then store it whether or not it was sent.
 * AddSongStart zeroes the song time, Update grows it each frame and AddSongEnd books it, while
 * total time comes from date-clock differences taken on pause and on destruction. OnCreated must
 * have filled keyMap first, because SetProperty refuses a key that is not in it.
 */
#include "services/analytics/user_properties_tracker.h"

#include "data/firebase_manager.h"
#include "engine/core/engine.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/components/development.h"
#include "platform/analytics.h"
#include "platform/services.h"
#include "save/player_prefs_helper.h"
#include "services/analytics/analytic_service.h"

#include <fmt/format.h>

namespace {
engine::Ref<UserPropertiesTracker> gInstance;
}

UserPropertiesTracker* UserPropertiesTracker::Instance() {
    if (!gInstance) {
        engine::Log::Error("UserPropertiesTracker: no tracker in the scene");
        return nullptr;
    }
    return gInstance.Get();
}

void UserPropertiesTracker::OnCreated() {
    if (gInstance) {
        GetEngine().Destroy(this);
        return;
    }
    gInstance = this;
    // A key added to the header must join this list too, or SetProperty refuses it. A duplicate
    // has returned before this point, so its map stays empty and OnDestroyed books no time for it.
    for (const char* key : {AB, UID, BANNERADS_CLICK, BANNERADS_SHOW, FULLADS_CLICK, FULLADS_FINISH, FULLADS_SHOW,
                            VIDEOADS_CLICK, VIDEOADS_FINISH, VIDEOADS_SHOW, IAPLTV, LVL, SCREEN, SESSION,
                            SESSION_DURATION, SONG_BUY, SONG_END, SONG_START, TOTAL_TIME, PLAY_TIME, APPFLYER_ID})
        keyMap[key] = key;
}

void UserPropertiesTracker::OnDestroyed() {
    // A duplicate being destroyed must not clear the registration of the first tracker.
    if (gInstance.Get() == this) gInstance.Reset();
    // The quit of the app comes as the destruction of the kept scene.
    if (keyMap.empty()) return;
    AddTotalPlayTime(static_cast<float>(GetDiffTotalDateTime()));
}

void UserPropertiesTracker::Update() {
    auto dt = static_cast<float>(GetEngine().Time().deltaTime);
    playTimePassed += dt;
    timePlay += dt;
}

void UserPropertiesTracker::OnPause(bool paused) {
    if (paused)
        AddTotalPlayTime(static_cast<float>(GetDiffTotalDateTime()));
    else
        curTotalTime = Now();  // paused time is not counted
}

bool UserPropertiesTracker::SetProperty(const std::string& key, const std::optional<PropertyValue>& value) {
    auto it = keyMap.find(key);
    if (it == keyMap.end()) {
        engine::Log::Error("{} you are not init for this key, and it not be tracked!", GetObject().name);
        return false;
    }
    if (!FirebaseManager::isFirebaseAnalyticInitSuccess) return false;
    // Stays empty for an absent value, which is then sent as empty text.
    std::string text;
    if (value)
        text = std::visit(
            [](const auto& v) -> std::string {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    return v;
                else
                    return AnalyticService::ValueText(v);
            },
            *value);
    Development::Log("UserPropertiesTracker [" + key + "] : " + text);
    if (platform::Services::HasCurrent())
        platform::Services::Current().Analytics().SetUserProperty(std::string(FirebaseManager::kOutlet), it->second, text);
    // Also reached when there are no platform services and nothing was sent; true means that the
    // key is known and the client is ready.
    return true;
}

// The stored count moves on even when SetProperty refuses, so a later call publishes the full
// figure: with 4 stored, a refused call still stores 5 and the next one sends 6.
void UserPropertiesTracker::AddCount(const char* key) {
    int n = GetCachedInt(key) + 1;
    SetProperty(key, n);
    CacheInt(key, n);
}

void UserPropertiesTracker::AddTotal(const char* key, float value) {
    float t = GetCachedFloat(key) + value;
    SetProperty(key, t);
    CacheFloat(key, t);
}

void UserPropertiesTracker::AddSongStart() {
    AddCount(SONG_START);
    playTimePassed = 0;
    timePlay = 0;
}

void UserPropertiesTracker::AddSongEnd() {
    AddCount(SONG_END);
    AddTimeSP(playTimePassed);
}

void UserPropertiesTracker::SetAppsFlyerID(const std::string& ID) {
    SetProperty(APPFLYER_ID, ID);
    engine::LogDebug("Check ID = {}", ID);
}

engine::SystemTime UserPropertiesTracker::Now() const { return GetEngine().Date().UtcNow(); }

// Gives the seconds since the last call and restarts from now, so successive calls split time
// without overlap: a start of 10:00:00 read at 10:00:30 gives 30, and the next call counts from
// 10:00:30. An unset start gives 0 and merely begins the count.
double UserPropertiesTracker::Measure(engine::SystemTime& start) {
    engine::SystemTime now = Now();
    if (start == engine::SystemTime{}) {
        start = now;
        return 0;
    }
    double seconds = std::chrono::duration<double>(now - start).count();
    start = now;
    return seconds;
}

int UserPropertiesTracker::GetCachedInt(const std::string& key) { return PlayerPrefsHelper::GetInt(key, 0); }
float UserPropertiesTracker::GetCachedFloat(const std::string& key) { return PlayerPrefsHelper::GetFloat(key, 0); }
void UserPropertiesTracker::CacheInt(const std::string& key, int value) { PlayerPrefsHelper::SetInt(key, value); }
void UserPropertiesTracker::CacheFloat(const std::string& key, float value) { PlayerPrefsHelper::SetFloat(key, value); }
void UserPropertiesTracker::CacheString(const std::string& key, const std::string& value) {
    PlayerPrefsHelper::SetString(key, value);
}
