#pragma once
// The profile's settings.json, read once at start: which way each local service
// answers (network on or off, ad fill, store answers, consent) and the addresses
// of the optional servers. A missing file gives the defaults; a malformed one is
// logged and ignored, and so is a key of the wrong type or an unknown value.
#include "engine/core/fields.h"

#include <string>

namespace platform {

// Each setting once: type, key (as written in settings.json), default.
#define PLATFORM_SETTINGS_FIELDS(F)                                                  \
    F(bool, network, true)              /* false: nothing is reachable */            \
    F(std::string, ads, "fill")         /* "fill", "none" (no fill), "fail" (show fails) */ \
    F(std::string, store, "ask")        /* "ask" (the player chooses), "accept", "decline" */ \
    F(std::string, consent, "notRequired") /* "notRequired" or "required" */         \
    F(std::string, remoteConfigUrl, "") /* GET: an object of key to value */         \
    F(std::string, analyticsUrl, "")    /* POST: analytics lines, JSON lines */       \
    F(std::string, countryUrl, "")      /* GET: geolocation of the caller */         \
    F(std::string, worldTimeUrl, "")    /* prefix; the time zone is appended */      \
    F(std::string, country, "")         /* device country; empty: from LANG, else "US" */ \
    F(std::string, language, "")        /* device language; empty: from LANG */      \
    F(double, adLoadSeconds, 0.5)       /* real seconds until a load answers */      \
    F(double, adShowSeconds, 5.0)       /* real seconds a full-screen card stays */  \
    F(double, adRevenue, 0.01)          /* dollars reported per impression */        \
    F(double, httpTimeoutSeconds, 10.0) /* every request ends by then */             \
    F(double, sheetTimeoutSeconds, 300.0) /* an unanswered store sheet or consent form cancels */ \
    F(double, analyticsMaxBytes, 4194304.0) /* analytics.jsonl rotates past this size */ \
    /* The ad accounts' keys and unit ids, as the ad services hand them to the network. */ \
    F(std::string, adSdkKey, "DlbDc5kPtXawAOjtzOPa02PM3_vTfHMhQqRpJNvtFbJP90xmVmwIRtlxxwcm51knc3GPZ-XLcAOpj2wFKySAaQ") \
    F(std::string, adInterstitialUnit, "1034a350ef061942")                          \
    F(std::string, adRewardedUnit, "3f31a9b29de46bfb")                              \
    F(std::string, adBannerUnit, "07ce9c32d07fb8c1")          /* the adaptive bottom banner */ \
    F(std::string, adBannerUnitWithoutAdaptive, "0474641b7b0a4a8a") /* the in-match banner */ \
    F(std::string, adRewardedInterstitialUnit, "ENTER_REWARD_INTER_AD_UNIT_ID_HERE") \
    F(std::string, adMRecUnit, "ENTER_MREC_AD_UNIT_ID_HERE")                        \
    F(std::string, adAppOpenFallbackUnit, "house-pub-2026/967376f96a4e57d8") /* when the remote id is empty */ \
    F(std::string, adNativeFallbackUnit, "house-pub-2026/ca4cd04e166b3405")  /* when the remote id is empty */ \
    F(std::string, audioAdTestAppKey, "442bec5d-091f-e6e1-b5c1-b4a307b5837d") /* with the debug flag */ \
    F(std::string, audioAdTestPlacementId, "686394337")

struct Settings {
    ENGINE_FIELDS(Settings, PLATFORM_SETTINGS_FIELDS)

    // Reads `dir`/settings.json; never fails.
    static Settings Load(const std::string& profileDir);
    // Reads a settings text (the file's content); `where` names it in the log.
    static Settings Parse(const std::string& text, const std::string& where);
};

}  // namespace platform
