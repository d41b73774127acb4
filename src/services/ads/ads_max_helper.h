#pragma once
// Wraps the ad-mediation network: starts it, keeps one interstitial and one
// rewarded video loaded (retrying with a growing delay), turns a show request into
// a short wait for a ready ad, reports every step to analytics, forwards revenue,
// and makes and toggles the two banners. Its one client is the ad facade, which
// subscribes the open and close events and passes one finish handler per request.
// The keys and unit ids come from the settings.
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"

#include <string>

namespace platform {
class AdNetwork;
struct AdInfo;
enum class AdError;
enum class AdFormat;
}  // namespace platform

class AdsMAXHelper : public SingletonMono<AdsMAXHelper> {
public:
    GFRAMEWORK_TYPE_NAME(AdsMAXHelper)

    using InterstitialDone = engine::Callback<bool>;
    using RewardedDone = engine::Callback<bool, const std::string&>;

    // A request that cannot be served ends by then, in game seconds.
    static constexpr double kInterstitialWait = 2.0;
    static constexpr double kRewardedWait = 5.0;
    // The mediation platform's name as the revenue reports expect it.
    static constexpr const char* kAdPlatform = "HouseMediation";

    bool IsInit = false;
    bool isInterstitalLoading = false;
    bool isRewardLoading = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    // One visibility flag shared by both banners.
    bool isBannerShowing = false;
    // The second network's path is not offered; these stay false.
    bool IsInterstitialGoogleMobileAds = false;
    bool IsRewardGoogleMobileAds = false;
    // The medium rectangle's own visibility; it does not share the banners' flag.
    bool isMRecShowing = false;

    // The pending request of each kind: a new request replaces an older one still
    // pending, so no ending reaches the facade twice.
    InterstitialDone OnFinishInterstitialAds;
    RewardedDone OnFinishRewardedAds;
    engine::Event<> OnOpenInterstitialAds, OnCloseInterstitialAds, OnOpenRewardAds, OnCloseRewardAds;

    // From the settings.
    std::string SdkKey, InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId, BannerAdUnitIdWithoutAdaptive,
        RewardedInterstitialAdUnitId, MRecAdUnitId;

    void Init();
    void ShowInterstitial(InterstitialDone FinishInterstitialAds);
    void ShowRewardedAd(RewardedDone FinishRewardedAds);
    void LoadInterstitial();
    void LoadRewardedAd();

    void ToggleBannerVisibility(bool isShow);
    void LoadBannerWithoutAdaptive(bool isTop);
    void ToggleBannerWithoutAdaptiveVisibility(bool isShow);
    void ToggleBannerWithoutAdaptiveDestroy();

    // A medium rectangle at the bottom centre; nothing in the game shows one yet.
    void InitializeMRecAds();
    void ToggleMRecVisibility();
    // Kept for a second network's path, which the game does not take.
    void ForceGoogleAds() {}
    void GoogleAdsInitialized() {}

    bool WantsUpdate() const override { return false; }

private:
    void OnSdkInitialized();
    void SetupInterstitial();
    void SetupRewarded();
    void SetupBanner();
    engine::Routine IWaitInterstitial();
    engine::Routine IWaitRewarded();
    void EndInterstitial(bool success);
    void EndRewarded(bool success, const std::string& error);
    void SendRevenue(const platform::AdInfo& info, const char* format, const char* type);
    double RetryDelay(int attempt) const;
    static platform::AdNetwork* Network();
    static bool Reachable();

    engine::RoutineHandle interstitialWait_, rewardedWait_;
    bool adaptiveBannerMade_ = false;
    bool gameplayBannerMade_ = false;
    bool mrecMade_ = false;
};
