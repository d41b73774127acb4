#pragma once
// The routing value of an analytics event and the outlets each value selects:
// the engine's own analytics, the analytics service and the attribution service.
// The word FACEBOOK in a name selects nothing of its own.
#include <string_view>

enum class ANALYTIC_MODULE : int {
    ALL = 0,
    ENGINE = 1,
    FIREBASE = 2,
    APPSFLYER = 3,
    FACEBOOK = 4,
    ENGINE_FIREBASE = 5,
    ENGINE_APPFLYER = 6,
    ENGINE_FACEBOOK = 7,
    ENGINE_FIREBASE_APPSFLYER = 8,
    ENGINE_APPFLYER_FACEBOOK = 9,
    ENGINE_FACEBOOK_FIREBASE = 10,
    ALL_EXCLUDE_APPSFLYER = 11,
    FIREBASE_APPSFLYER = 12,
    FIREBASE_APPSFLYER_FACEBOOK = 13,
};

struct AnalyticOutlets {
    bool engine = false;
    bool firebase = false;
    bool appsflyer = false;

    // The outlet names written to the analytics log.
    static constexpr std::string_view kEngine = "ENGINE";
    static constexpr std::string_view kFirebase = "FIREBASE";
    static constexpr std::string_view kAppsflyer = "APPSFLYER";

    // Any number outside the list reaches all three.
    static AnalyticOutlets For(ANALYTIC_MODULE module);
};
