#pragma once
// An older ad service kept beside the ad facade: its calls do nothing and its
// handlers only pass an ad's outcome to the slot that waits for it. Every ad of
// the game goes through the facade instead, so nothing fills the slots.
#include "engine/core/event.h"
#include "framework/singleton/singleton_mono.h"
#include "services/fire_event_ads_data.h"

#include <string>

class AdsService : public SingletonMono<AdsService> {
public:
    GFRAMEWORK_TYPE_NAME(AdsService)

    engine::Callback<> onRewardedWatched;
    engine::Callback<> onRewardedFailed;
    engine::Callback<> onRewardedClosed;
    engine::Callback<> onInterstitalSuccessCallback;
    engine::Callback<> onInterstitalFailCallback;

    bool WantsUpdate() const override { return false; }

    void Init() {}
    void Log(const std::string& msg, int type) {
        (void)msg;
        (void)type;
    }
    void ShowRewardVideo(engine::Callback<> onWatched, engine::Callback<> onFailed, engine::Callback<> onClosed,
                         const FireEventAdsData& fireEventData) {
        (void)onWatched, (void)onFailed, (void)onClosed, (void)fireEventData;
    }
    void ShowInterstitial(engine::Callback<> successCallback, engine::Callback<> failCallback,
                          const FireEventAdsData& fireEventData) {
        (void)successCallback, (void)failCallback, (void)fireEventData;
    }
    void CheckInterstitialReady() {}
    void LoadBannerAds() {}
    void ShowBanner() {}
    void HideBanner() {}
    void VideoAdsOpenedEvent() {}
    void OnAdShowSuccessed() {}

    // Each calls its slot once and clears it, except the interstitial's close,
    // whose slot stays.
    void VideoAdRewardedEvent(const std::string& placement, const std::string& reward, float amount);
    void VideoAdsClosedEvent();
    void VideoAdShowFailedEvent(const std::string& error);
    void OnAdShowFailed(const std::string& error);
    void OnAdClosed();
};
