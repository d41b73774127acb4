/*
 * Holds the property keys, the clocks and the short calls through which player events are
 * reported. Counts and times go through AddCount and AddTotal, which store them as well, while the
 * level and the ids go straight to SetProperty and are not stored. The date clock feeds TOTAL_TIME
 * and the frame-summed song time feeds PLAY_TIME.
 */
#pragma once
// Keeps a few player counters and play times in the preference store and
// publishes them as user properties of the analytics service (only while its
// client is ready). It takes part only when a scene holds one; the first one
// registers and later ones remove themselves.
#include "engine/core/clock.h"
#include "engine/core/component.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

class UserPropertiesTracker : public engine::Component {
public:
    // These texts are the published names and, for counters and totals, the preference keys too,
    // so changing one of those starts its stored figure again from 0.
    static constexpr const char* AB = "ab";
    static constexpr const char* UID = "uid";
    static constexpr const char* BANNERADS_CLICK = "bannerads_click";
    static constexpr const char* BANNERADS_SHOW = "bannerads_show";
    static constexpr const char* FULLADS_CLICK = "fullads_click";
    static constexpr const char* FULLADS_FINISH = "fullads_finish";
    static constexpr const char* FULLADS_SHOW = "fullads_show";
    static constexpr const char* VIDEOADS_CLICK = "videoads_click";
    static constexpr const char* VIDEOADS_FINISH = "videoads_finish";
    static constexpr const char* VIDEOADS_SHOW = "videoads_show";
    static constexpr const char* IAPLTV = "iapltv";
    static constexpr const char* LVL = "lvl";
    static constexpr const char* SCREEN = "screen";
    static constexpr const char* SESSION = "session";
    static constexpr const char* SESSION_DURATION = "session_duration";
    static constexpr const char* SONG_BUY = "song_buy";
    static constexpr const char* SONG_END = "song_end";
    static constexpr const char* SONG_START = "song_start";
    static constexpr const char* TOTAL_TIME = "total_time";
    static constexpr const char* PLAY_TIME = "play_time";
    // The text is spelled differently from the constant; the text is what gets sent.
    static constexpr const char* APPFLYER_ID = "appsflyer_id";

    using PropertyValue = std::variant<int, float, double, std::string>;

    // The registered tracker; logs an error and gives null when there is none.
    static UserPropertiesTracker* Instance();

    // OnCreated maps each key to itself; the mapped text is the name that is sent.
    std::map<std::string, std::string> keyMap;
    // Where the next stretch of total time begins; the zero value means not started yet.
    engine::SystemTime curTotalTime{};
    // A start of its own, so reading the play difference does not shorten the total one.
    engine::SystemTime curPlayTime{};
    // Seconds summed from frame times and AddPlayTimePass since the last AddSongStart.
    float playTimePassed = 0;
    // Zeroed and advanced together with playTimePassed, but AddPlayTimePass leaves it alone.
    float timePlay = 0;

    bool SetProperty(const std::string& key, const std::optional<PropertyValue>& value);

    void AddInterstitialFinishCount() { AddCount(FULLADS_FINISH); }
    void AddRewardVideoShowCount() { AddCount(VIDEOADS_SHOW); }
    void AddSessionCount() { AddCount(SESSION); }
    void AddSongStart();
    void AddSongEnd();
    void AddSongBuy() { AddCount(SONG_BUY); }
    void AddTotalPlayTime(float value) { AddTotal(TOTAL_TIME, value); }
    void AddTimeSP(float value) { AddTotal(PLAY_TIME, value); }
    void UpdateTotalPlayTime() { AddTotalPlayTime(static_cast<float>(GetDiffTotalDateTime())); }
    void UpdateTotalTimeSP() { AddTimeSP(playTimePassed); }
    // Nothing keeps the value here, so one given before the client is ready is dropped, not sent
    // later.
    void SetLevel(int level) { SetProperty(LVL, level); }
    void SetUID(const std::string& value) { SetProperty(UID, value); }
    void SetAppsFlyerID(const std::string& ID);
    void AddPlayTimePass(float time) { playTimePassed += time; }
    // Reading restarts the clock, so a caller that does not book the result loses that time from
    // TOTAL_TIME.
    double GetDiffTotalDateTime() { return Measure(curTotalTime); }
    double GetDiffPlayDateTime() { return Measure(curPlayTime); }

    static int GetCachedInt(const std::string& key);
    static float GetCachedFloat(const std::string& key);
    static void CacheInt(const std::string& key, int value);
    static void CacheFloat(const std::string& key, float value);
    static void CacheString(const std::string& key, const std::string& value);

    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;
    void OnPause(bool paused) override;

private:
    void AddCount(const char* key);
    void AddTotal(const char* key, float value);
    double Measure(engine::SystemTime& start);
    engine::SystemTime Now() const;
};
