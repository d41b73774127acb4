#pragma once
// The profile's settings.json, read once at start: which way each local service
// answers (network on or off, ad fill, store answers, consent) and the addresses
// of the optional servers. A missing file gives the defaults; a malformed one is
// logged and ignored, and so is a key of the wrong type, an unknown key or a text
// outside its choices. A number outside its limits is clamped into them.
#include "engine/core/fields.h"

#include <cstddef>
#include <string>

namespace platform {

// What a setting may hold, stated beside it: any value of its type, a range for
// a number (a value outside it is clamped, with a warning), or a list of choices
// for a text (another text keeps the default, with a warning).
struct SettingLimits {
    double low = 0, high = 0;
    bool ranged = false;
    const char* choices[4] = {};
};
constexpr SettingLimits AnyValue() { return {}; }
constexpr SettingLimits Within(double low, double high) { return {low, high, true, {}}; }
constexpr SettingLimits OneOf(const char* a, const char* b, const char* c = nullptr) {
    return {0, 0, false, {a, b, c, nullptr}};
}

// Each setting once: type, key (as written in settings.json), default, limits.
#define PLATFORM_SETTINGS_FIELDS(S)                                                         \
    S(bool, network, true, AnyValue())          /* false: nothing is reachable */    \
    S(std::string, ads, "fill", OneOf("fill", "none", "fail")) /* "none" (no fill), "fail" (show fails) */ \
    S(std::string, store, "ask", OneOf("ask", "accept", "decline")) /* "ask": the player chooses */ \
    S(std::string, consent, "notRequired", OneOf("notRequired", "required"))        \
    S(std::string, remoteConfigUrl, "", AnyValue()) /* GET: an object of key to value */ \
    S(std::string, analyticsUrl, "", AnyValue())    /* POST: analytics lines, JSON lines */ \
    S(std::string, countryUrl, "", AnyValue())      /* GET: geolocation of the caller */ \
    S(std::string, worldTimeUrl, "", AnyValue())    /* prefix; the time zone is appended */ \
    S(std::string, storeUrl, "", AnyValue())        /* the leaderboard's store; empty: the game starts its own */ \
    S(std::string, roomsAddress, "", AnyValue())    /* the room server, host:port; empty: the game starts its own */ \
    S(std::string, country, "", AnyValue())         /* device country; empty: from LANG, else "US" */ \
    S(std::string, language, "", AnyValue())        /* device language; empty: from LANG */ \
    S(double, adLoadSeconds, 0.5, Within(0, 600))   /* real seconds until a load answers */ \
    S(double, adShowSeconds, 5.0, Within(0, 600))   /* real seconds a full-screen card stays */ \
    S(double, adRevenue, 0.01, Within(0, 1000))     /* dollars reported per impression */ \
    S(double, httpTimeoutSeconds, 10.0, Within(0.001, 3600)) /* every request ends by then */ \
    S(double, sheetTimeoutSeconds, 300.0, Within(0, 86400)) /* an unanswered store sheet or consent form cancels */ \
    S(double, analyticsMaxBytes, 4194304.0, Within(1024, 1073741824.0)) /* analytics.jsonl rotates past this size */ \
    /* The ad accounts' keys and unit ids, as the ad services hand them to the network. */ \
    S(std::string, adSdkKey, "DlbDc5kPtXawAOjtzOPa02PM3_vTfHMhQqRpJNvtFbJP90xmVmwIRtlxxwcm51knc3GPZ-XLcAOpj2wFKySAaQ", AnyValue()) \
    S(std::string, adInterstitialUnit, "1034a350ef061942", AnyValue())             \
    S(std::string, adRewardedUnit, "3f31a9b29de46bfb", AnyValue())                 \
    S(std::string, adBannerUnit, "07ce9c32d07fb8c1", AnyValue())          /* the adaptive bottom banner */ \
    S(std::string, adBannerUnitWithoutAdaptive, "0474641b7b0a4a8a", AnyValue()) /* the in-match banner */ \
    S(std::string, adRewardedInterstitialUnit, "ENTER_REWARD_INTER_AD_UNIT_ID_HERE", AnyValue()) \
    S(std::string, adMRecUnit, "ENTER_MREC_AD_UNIT_ID_HERE", AnyValue())           \
    S(std::string, adAppOpenFallbackUnit, "house-pub-2026/967376f96a4e57d8", AnyValue()) /* when the remote id is empty */ \
    S(std::string, adNativeFallbackUnit, "house-pub-2026/ca4cd04e166b3405", AnyValue())  /* when the remote id is empty */ \
    S(std::string, audioAdTestAppKey, "442bec5d-091f-e6e1-b5c1-b4a307b5837d", AnyValue()) /* with the debug flag */ \
    S(std::string, audioAdTestPlacementId, "686394337", AnyValue())

// The rows carry their limits after the default, so the record is declared from
// them with the engine's visit and count and a declaration that leaves the limits
// out (a default here holds no comma outside parentheses).
#define PLATFORM_SETTING_DECLARE_(type, name, value, limits) type name = value;
#define PLATFORM_SETTING_LIMITS_(type, name, value, limits) v(#name, self.name, limits);

struct Settings {
    PLATFORM_SETTINGS_FIELDS(PLATFORM_SETTING_DECLARE_)
    static constexpr std::size_t FieldCount = 0 PLATFORM_SETTINGS_FIELDS(ENGINE_FIELD_COUNT_);
    template <class Self, class V> static void VisitFields(Self& self, V&& v) {
        PLATFORM_SETTINGS_FIELDS(ENGINE_FIELD_VISIT_)
    }

    // Calls v(key, field, limits) for each setting, in declaration order.
    template <class Self, class V> static void VisitLimits(Self& self, V&& v) {
        PLATFORM_SETTINGS_FIELDS(PLATFORM_SETTING_LIMITS_)
    }

    // Reads `dir`/settings.json; never fails.
    static Settings Load(const std::string& profileDir);
    // Reads a settings text (the file's content); `where` names it in the log.
    static Settings Parse(const std::string& text, const std::string& where);
};

}  // namespace platform
