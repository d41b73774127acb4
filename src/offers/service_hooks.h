#pragma once
// Links from the progression roads and the pack grants to the analytics service and
// the advert manager, so those two folders only tell and never include the
// services. The game installs every link when it boots (InstallServiceHooks, in
// the app); a link not installed drops the call. The names are the analytics
// service's own event operations.
#include "platform/analytics.h"

#include <functional>
#include <string>
#include <utility>

struct ServiceHooks {
    // Analytics routing values.
    static constexpr int FIREBASE = 2;
    static constexpr int FIREBASE_APPSFLYER_FACEBOOK = 13;

    static inline std::function<void(const std::string& name, const platform::AnalyticsParams& params, int module)> LogEvent;
    static inline std::function<void(const std::string& name)> AppsFlyerLogEvent;
    static inline std::function<void(const std::string& mapId)> UnlockMapEvent;
    static inline std::function<void(int level)> Day0UserGetLevel;
    static inline std::function<void(int level)> PassLevelEvent;
    static inline std::function<void(const std::string& packId)> BuyPack_;
    static inline std::function<void()> RemoveAdsDay;
    static inline std::function<void(const std::string& packId, double dayUserPlayed)> TrackPaidUser7Days;
    static inline std::function<void(const std::string& fishId)> UnlockFish;
    static inline std::function<void(const std::string& bladeId)> UnlockBlade;
    static inline std::function<void(const std::string& trailId)> UnlockTrail;
    // The advert manager's bottom banner.
    static inline std::function<void()> HideBannerAds;

    // Calls the hook when it is installed.
    template <class Hook, class... A> static void Call(const Hook& hook, A&&... args) {
        if (hook) hook(std::forward<A>(args)...);
    }
    // Drops every hook (tests, and a shell that ends its services).
    static void Clear() {
        LogEvent = nullptr;
        AppsFlyerLogEvent = nullptr;
        UnlockMapEvent = nullptr;
        Day0UserGetLevel = nullptr;
        PassLevelEvent = nullptr;
        BuyPack_ = nullptr;
        RemoveAdsDay = nullptr;
        TrackPaidUser7Days = nullptr;
        UnlockFish = nullptr;
        UnlockBlade = nullptr;
        UnlockTrail = nullptr;
        HideBannerAds = nullptr;
    }
};
