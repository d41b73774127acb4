#pragma once
// The second ad network: gathers the player's ad consent at start-up, loads and
// shows app-open ads (at start-up and on return to the game) under a capping
// rule, and gives the native-ad blocks their settings and the network's state.
// Status lines go to the log and, a frame later, to the on-screen debug log.
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"
#include "platform/ad_types.h"
#include "services/ads/google_ads_config.h"
#include "services/analytics/impression_data.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class GoogleAdsManager : public SingletonMono<GoogleAdsManager> {
public:
    GFRAMEWORK_TYPE_NAME(GoogleAdsManager)

    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
    // Start-up waits at most this long for a loaded app-open ad (real seconds).
    static constexpr double kAppOpenLoadWait = 7.0;
    // Bounds of waits that the network itself leaves open (real seconds): the
    // consent answer while no form is up, the form on screen, an app-open ad's close.
    static constexpr double kConsentWait = 10.0;
    static constexpr double kConsentFormWait = 120.0;
    static constexpr double kAppOpenCloseWait = 60.0;

    GoogleAdsConfig config;
    bool isInited = false;
    bool canRequestAd = false;

    // The loaded app-open ad's unit, none while nothing is loaded.
    std::optional<std::string> appOpenAd;
    std::string appOpenUnit;
    engine::SystemTime appOpenExpireTime{};
    std::optional<double> curOpenAdsTime;
    bool isShowingAppOpenAd = false;
    // The last app-open load failed; none is asked again this run, so nothing will come.
    bool appOpenLoadFailed = false;
    engine::Callback<> OnOpenAdsClosedEvent;

    // This network's own interstitial and rewarded ads, for a mediation path the
    // game does not take: each load takes the next unit of its list in turn.
    static constexpr const char* kNetworkName = "HouseAdsDirect";
    std::vector<std::string> InterstitialIds{"house-pub-2026/5b1c07e2a9d4", "house-pub-2026/8e30f6c41d72",
                                             "house-pub-2026/c94a2d58b0e1"};
    std::vector<std::string> RewardIds{"house-pub-2026/1f6e93ab47c0", "house-pub-2026/6a0d28e5f913",
                                       "house-pub-2026/e37b51c08d46"};
    int interstitalIdIndex = 0;
    int rewardIdIndex = 0;
    std::optional<std::string> interstitialAd, rewardedAd;
    engine::Event<> OnInterstitalAdOpeningEvent, OnInterstitalAdClosedEvent;
    engine::Event<platform::AdError> OnInterstitalAdFailedToShowEvent;
    engine::Event<const ImpressionData&> OnInterstitalUserPaidRewardEvent;
    engine::Event<> OnRewardAdOpeningEvent, OnRewardAdClosedEvent;
    engine::Event<platform::AdError> OnRewardAdFailedToShowEvent;
    engine::Event<const ImpressionData&> OnRewardUserPaidRewardEvent;

    // A native ad held by the manager itself (the blocks keep their own).
    bool nativeAdLoaded = false;
    std::optional<platform::NativeAd> nativeAd;
    std::string nativeAdTexture2D;  // the ad's icon sprite, empty without one
    std::string nativeAdHeadline;   // the headline's string key

    engine::Routine IConsentInformation();
    void Init(const GoogleAdsConfig& googleAdsConfig);
    engine::Routine IShowAppOpenAd();
    bool ShowAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    void PrintStatus(const std::string& message);

    // The unit of a configured id ("publisher:unit" becomes "publisher/unit").
    static std::string UnitOf(const std::string& id);

    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void ShowInterstitialAd();
    void ShowRewardedAd();
    bool IsInterstitialAdReady() const;
    bool IsRewardedAdReady() const;
    void DestroyInterstitialAd();
    // A standard banner on the network's public test unit.
    void RequestBannerAd(platform::BannerPosition position);
    void DestroyBannerAd();
    void OpenAdInspector();
    void RequestNativeAd();

    bool IsInited() const { return isInited; }
    bool CanRequestAd() const { return canRequestAd; }
    const GoogleAdsConfig& Config() const { return config; }
    const std::optional<std::string>& AppOpenAd() const { return appOpenAd; }
    bool IsNativeAdLoaded() const { return nativeAdLoaded; }
    const std::string& NativeAdTexture2D() const { return nativeAdTexture2D; }
    const std::string& NativeAdHeadline() const { return nativeAdHeadline; }

    void Update() override;
    void OnPause(bool paused) override;

private:
    void OnInitialized();
    void SubscribeAppOpen();
    void RequestAndLoadAppOpenAd();
    void CloseAppOpen();
    void OnAppStateChanged(bool foreground, bool noteAdsShowing, bool noteBuying);
    static void Af(const char* name);
    void SubscribeFullScreen();
    void SubscribeBanner();
    void SubscribeNative();
    void OnFullScreenPaid(const platform::AdInfo& info);

    static constexpr const char* kTestBannerUnit = "house-pub-test/banner-0000000001";
    std::string bannerUnit_;
    std::string nativeUnit_;
    bool fullScreenSubscribed_ = false;
    bool bannerSubscribed_ = false;
    bool nativeSubscribed_ = false;

    struct StateChange {
        bool foreground;
        bool adsShowing;
        bool buying;
        std::uint64_t frame;
    };
    std::vector<StateChange> stateChanges_;
    std::vector<std::pair<std::uint64_t, std::string>> statusLines_;
    bool subscribed_ = false;
};
