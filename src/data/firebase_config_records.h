#pragma once
// The nested records of the remote configuration. A record given in the remote text
// is built by its own constructor, so its fields start from the defaults below, not
// from those FirebaseConfig's constructor sets. Small parts of one format, so they
// live together.
#include "data/config_by_version.h"
#include "engine/core/fields.h"

#include <optional>
#include <string>
#include <vector>

struct UpdateVersionConfig {
#define UPDATE_VERSION_CONFIG_FIELDS(F)                 \
    F(std::string, AndroidUrl)                          \
    F(std::string, iOSUrl)                              \
    F(std::optional<BoolConfigByVersion>, NotifyUpdate) \
    F(std::optional<BoolConfigByVersion>, ForceUpdate)
    ENGINE_FIELDS(UpdateVersionConfig, UPDATE_VERSION_CONFIG_FIELDS)
#undef UPDATE_VERSION_CONFIG_FIELDS

    const std::string& GetUpdateURL() const { return AndroidUrl; }
};

struct OfferInfo {
#define OFFER_INFO_FIELDS(F)           \
    F(std::vector<int>, sessions)      \
    F(int, stepOutSession, 0)
    ENGINE_FIELDS(OfferInfo, OFFER_INFO_FIELDS)
#undef OFFER_INFO_FIELDS
};

struct SessionTutorial {
#define SESSION_TUTORIAL_FIELDS(F) F(std::vector<std::string>, FishId)
    ENGINE_FIELDS(SessionTutorial, SESSION_TUTORIAL_FIELDS)
#undef SESSION_TUTORIAL_FIELDS
};

struct SkillEventData {
#define SKILL_EVENT_DATA_FIELDS(F)   \
    F(int, TimeStartEvent, 0)        \
    F(int, TimeDelayToActive, 0)     \
    F(int, TimeDurationEvent, 0)
    ENGINE_FIELDS(SkillEventData, SKILL_EVENT_DATA_FIELDS)
#undef SKILL_EVENT_DATA_FIELDS
};

struct InstantUnlockData {
#define INSTANT_UNLOCK_DATA_FIELDS(F) \
    F(std::string, Id)                \
    F(std::string, Type)
    ENGINE_FIELDS(InstantUnlockData, INSTANT_UNLOCK_DATA_FIELDS)
#undef INSTANT_UNLOCK_DATA_FIELDS
};

struct InstantUnlockConfig {
#define INSTANT_UNLOCK_CONFIG_FIELDS(F)                  \
    F(std::vector<InstantUnlockData>, InstantUnlockDatas) \
    F(int, NumberRoll, 0)                                \
    F(int, LevelShow, 0)
    ENGINE_FIELDS(InstantUnlockConfig, INSTANT_UNLOCK_CONFIG_FIELDS)
#undef INSTANT_UNLOCK_CONFIG_FIELDS
};

struct MidAutumnConfig {
#define MID_AUTUMN_CONFIG_FIELDS(F) \
    F(bool, IsReview, false)        \
    F(int, levelShowMidAutumn, 0)   \
    F(std::string, SeasonStart)     \
    F(std::string, SeasonEnd)
    ENGINE_FIELDS(MidAutumnConfig, MID_AUTUMN_CONFIG_FIELDS)
#undef MID_AUTUMN_CONFIG_FIELDS
};

// The seasons of the smaller events, each a window of the year's days from
// "MM-DD" to "MM-DD" (both included; a window may run over the new year). An
// empty window is off.
struct ChristmasEventConfig {
#define CHRISTMAS_EVENT_CONFIG_FIELDS(F) \
    F(std::string, SeasonStart)          \
    F(std::string, SeasonEnd)
    ENGINE_FIELDS(ChristmasEventConfig, CHRISTMAS_EVENT_CONFIG_FIELDS)
#undef CHRISTMAS_EVENT_CONFIG_FIELDS
};

// One event's road, loaded at start-up while its season runs.
struct EventRoadSeason {
#define EVENT_ROAD_SEASON_FIELDS(F) \
    F(std::string, Event)           \
    F(std::string, SeasonStart)     \
    F(std::string, SeasonEnd)
    ENGINE_FIELDS(EventRoadSeason, EVENT_ROAD_SEASON_FIELDS)
#undef EVENT_ROAD_SEASON_FIELDS
};

// The lucky draw after a match and the waiting-unlock slots of the result screens.
struct LuckyDrawConfig {
#define LUCKY_DRAW_CONFIG_FIELDS(F) \
    F(std::string, SeasonStart)     \
    F(std::string, SeasonEnd)       \
    F(int, EveryMatches, 3)
    ENGINE_FIELDS(LuckyDrawConfig, LUCKY_DRAW_CONFIG_FIELDS)
#undef LUCKY_DRAW_CONFIG_FIELDS
};

struct WaitingItemConfig {
#define WAITING_ITEM_CONFIG_FIELDS(F) \
    F(std::string, SeasonStart)       \
    F(std::string, SeasonEnd)
    ENGINE_FIELDS(WaitingItemConfig, WAITING_ITEM_CONFIG_FIELDS)
#undef WAITING_ITEM_CONFIG_FIELDS
};

// The Christmas pass. The season is a window of days, "MM-DD" to "MM-DD" in UTC,
// both days included, that may run over the new year; with either end empty the
// pass is on all year.
struct XmasConfig {
#define XMAS_CONFIG_FIELDS(F)            \
    F(bool, IsReview, false)             \
    F(int, levelShow, 0)                 \
    F(std::string, SeasonStart, "")      \
    F(std::string, SeasonEnd, "")
    ENGINE_FIELDS(XmasConfig, XMAS_CONFIG_FIELDS)
#undef XMAS_CONFIG_FIELDS
};

struct GoogleMobileAdsData {
#define GOOGLE_MOBILE_ADS_DATA_FIELDS(F) \
    F(bool, EnableOpenAds, false)        \
    F(std::string, AndroidOpenAdsId)     \
    F(std::string, iOSOpenAdsId)         \
    F(int, OpenAdsCapingTime, 90)        \
    F(bool, EnableNativeAds, false)      \
    F(std::string, AndroidNativeAdsId)   \
    F(std::string, iOSNativeAdsId)       \
    F(int, NativeAdsFreshTime, 20)
    ENGINE_FIELDS(GoogleMobileAdsData, GOOGLE_MOBILE_ADS_DATA_FIELDS)
#undef GOOGLE_MOBILE_ADS_DATA_FIELDS

    const std::string& OpenAdsId() const { return AndroidOpenAdsId; }
    const std::string& NativeAdsId() const { return AndroidNativeAdsId; }
};

struct ODEEOAudioAds {
#define ODEEO_AUDIO_ADS_FIELDS(F) \
    F(bool, Enable, false)        \
    F(std::string, AppKey)        \
    F(std::string, PlacementId)   \
    F(float, DelayTime, 0)        \
    F(int, ShowAfterIS, 0)        \
    F(int, ShowEveryIS, 0)
    ENGINE_FIELDS(ODEEOAudioAds, ODEEO_AUDIO_ADS_FIELDS)
#undef ODEEO_AUDIO_ADS_FIELDS
};
