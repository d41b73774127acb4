#pragma once
// The settings of the second ad network for one run, built by start-up from the
// remote record and the no-ads purchase.
#include "data/firebase_config_records.h"

#include <string>

struct GoogleAdsConfig {
    bool EnableOpenAds = false;
    std::string OpenAdsId;
    int OpenAdsCapingTime = 90;
    bool EnableNativeAds = false;
    std::string NativeAdsId;
    int NativeAdsRefresh = 20;

    // App-open ads need the remote switch and a player without no-ads.
    static GoogleAdsConfig From(const GoogleMobileAdsData& remote, bool isNoAds) {
        GoogleAdsConfig c;
        c.EnableOpenAds = remote.EnableOpenAds && !isNoAds;
        c.OpenAdsId = remote.OpenAdsId();
        c.OpenAdsCapingTime = remote.OpenAdsCapingTime;
        c.EnableNativeAds = remote.EnableNativeAds;
        c.NativeAdsId = remote.NativeAdsId();
        c.NativeAdsRefresh = remote.NativeAdsFreshTime;
        return c;
    }
};
