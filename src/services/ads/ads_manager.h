#pragma once
// The one entry point through which the game shows interstitials, rewarded videos
// and banners. It owns the blocking ads spinner, the interstitial cooldown clock
// and counter, and hands the work to the ad-mediation wrapper. Callers apply the
// interstitial gate (CanShowInterstitial) themselves; rewarded callers show the
// common warning (ShowNoAdWarning) when a video fails.
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"

#include <string>

class AdsManager : public SingletonMono<AdsManager> {
public:
    GFRAMEWORK_TYPE_NAME(AdsManager)

    using InterstitialDone = engine::Callback<bool>;
    using RewardedDone = engine::Callback<bool, const std::string&>;

    // While set, the cooldown clock runs (the match sets it at the start of play).
    bool StartCount = false;
    // Play time since the last interstitial; 0 at every launch, never stored.
    float CooldownIntervalAds = 0;
    float TimeIntervalAds = 20;
    // Interstitial requests made while ads were allowed, since launch.
    int countAds = 0;
    // An interstitial or rewarded video is on screen (left set when one fails after opening).
    bool AdsShowing = false;
    bool isInit = false;
    bool isDebug = false;

    // Raised when a full-screen ad starts and ends.
    engine::Event<> OnShowAdsCallback, OnFinishAdsCallback;
    // The pending callers, replaced by each request, never cleared.
    InterstitialDone FinishIntertitialCallback;
    RewardedDone FinishVideoAdsRewardCallback;

    void Init();
    void ShowInterstitialAds(const std::string& placement, InterstitialDone onfinishCallback);
    // (true, "") when the reward is earned; (false, reason) when no video could be
    // shown; nothing when the player closed the video early.
    void ShowRewardVideoAds(const std::string& placement, RewardedDone onfinishCallback);

    void ShowBannerAds();
    void HideBannerAds();
    void LoadBannerAdsGamePlay(bool isTop);
    void ShowBannerAdsGamePlay();
    void HideBannerAdsGamePlay(bool isDestroy);

    // The spinner: stops the music and shows the view; hiding resumes the music.
    void ShowLoading();
    void HideLoading();

    // The interstitial gate: the cooldown is past the remote interval and the
    // player has played at least the remote number of matches.
    bool CanShowInterstitial() const;
    // The common warning that rewarded callers show on failure.
    static void ShowNoAdWarning();
    // Whether the player still gets ads (has not bought no-ads).
    static bool AdsAllowed();

    bool resetCooldownAds();
    float GetCurrentTime() const { return CooldownIntervalAds; }
    bool CheckAdsTime() const { return CooldownIntervalAds > TimeIntervalAds; }
    // Kept for callers that want to drop a pending ad; the facade has nothing to drop.
    void ResetAds(bool forceInterupt) { (void)forceInterupt; }
    // A stand-in rewarded video for builds without an ad network: the spinner for
    // a second, then the pending rewarded caller gets (callbackSuccess, ""). A
    // given OnFinishDemoAds becomes that pending caller first.
    engine::Routine DemoVideoAdsEditor(bool callbackSuccess, RewardedDone OnFinishDemoAds);

    void Update() override;
    void OnPause(bool paused) override;

private:
    void OnOpenInterstitialAds();
    void OnFinishIntertitialAds(bool success);
    void OnIntertitialClosed();
    void OnRewardVideoOpen();
    void OnRewardVideoClosed();
    void OnHideRewardVideoAds(bool isSuccess, const std::string& errorTxt);
    void LogShowing(bool showing);
};
