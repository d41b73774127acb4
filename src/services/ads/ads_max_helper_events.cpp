// AdsMAXHelper: the network's interstitial and rewarded events.
#include "services/ads/ads_max_helper.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/names/appsflyer_event.h"
#include "platform/ad_network.h"
#include "services/analytics/analytic_service.h"

namespace {

void Af(const char* name) { AnalyticService::Instance()->LogEvent(name, ANALYTIC_MODULE::FIREBASE_APPSFLYER_FACEBOOK); }
AnalyticService& Analytics() { return *AnalyticService::Instance(); }

}  // namespace

// The format goes into the record as a field, while the type travels beside it to SendEvent. For
// rewarded videos the two texts differ ("video_reward" and "video_rewarded"), so they must not be
// swapped or merged.
void AdsMAXHelper::SendRevenue(const platform::AdInfo& info, const char* format, const char* type) {
    ImpressionData data;
    data.CountryCode = info.countryCode;
    data.NetworkName = info.network;
    data.AdUnitIdentifier = info.unit;
    data.Placement = info.placement;
    data.AdFormat = format;
    data.Revenue = info.revenue;
    data.AdPlatform = kAdPlatform;
    Analytics().SendEvent(data, type);
}

// Keeps the cycle going: a load ends in loaded or a delayed retry, and a shown ad ends in hidden
// or display-failed, both of which request the next one. The first load comes last, after all
// handlers are in place, so its result is not missed.
void AdsMAXHelper::SetupInterstitial() {
    using platform::AdError;
    using platform::AdInfo;
    auto& on = Network()->On(platform::AdFormat::Interstitial);
    auto mine = [this](const AdInfo& info) { return info.unit == InterstitialAdUnitId; };
    on.loaded.Add(this, [this, mine](const AdInfo& info) {
        if (!mine(info)) return;
        engine::Log::Info("Interstitial loaded");
        // A success starts the back-off afresh, so the next failure waits 2 seconds again.
        interstitialRetryAttempt = 0;
        isInterstitalLoading = false;
        Analytics().OnFullAds_Ready();
        Af(AppsflyerEvent::af_inters_successfullyloaded);
    });
    on.loadFailed.Add(this, [this, mine](const AdInfo& info, AdError error) {
        if (!mine(info)) return;
        // Has to be cleared before the retry runs, or LoadInterstitial would return at once and
        // the chain of retries would stop.
        isInterstitalLoading = false;
        ++interstitialRetryAttempt;
        engine::Log::Info("Interstitial failed to load with error code: {}", platform::AdErrorName(error));
        Analytics().OnFullAds_Load_Failed();
        // Waits 2 seconds after the first failure, 4 after the second and so on up to 64, with no
        // limit on the number of tries. If a show request has started a load meanwhile, the
        // delayed call finds the flag set and does nothing.
        GetEngine().Delayed().Call(this, RetryDelay(interstitialRetryAttempt), [this] { LoadInterstitial(); });
    });
    on.displayed.Add(this, [mine](const AdInfo& info) {
        if (!mine(info)) return;
        engine::Log::Info("Interstitial Displayed");
        Analytics().OnFullAds_Show();
        Af(AppsflyerEvent::af_inters_displayed);
    });
    on.displayFailed.Add(this, [this, mine](const AdInfo& info, AdError error) {
        if (!mine(info)) return;
        engine::Log::Info("Interstitial failed to display with error code: {}", platform::AdErrorName(error));
        Analytics().OnFullAds_Failed();
        // The replacement is requested before the handler hears of the failure, so a handler that
        // asks again at once finds a load already requested.
        LoadInterstitial();
        EndInterstitial(false);
    });
    on.hidden.Add(this, [this, mine](const AdInfo& info) {
        if (!mine(info)) return;
        engine::Log::Info("Interstitial dismissed");
        // The request ends before the close event is raised, so close subscribers run after the
        // finish handler has had its result.
        EndInterstitial(true);
        Analytics().OnFullAds_Finish();
        LoadInterstitial();
        OnCloseInterstitialAds.Invoke();
    });
    on.revenuePaid.Add(this, [this, mine](const AdInfo& info) {
        if (!mine(info)) return;
        engine::Log::Info("Interstitial revenue paid");
        SendRevenue(info, "interstitial", "interstitial");
    });
    on.clicked.Add(this, [mine](const AdInfo& info) {
        if (mine(info)) Analytics().OnFullAds_Click();
    });
    LoadInterstitial();
}

// Works like the interstitial setup except for how a request ends: the reward and the dismissal
// are separate events, and only the reward counts as success.
void AdsMAXHelper::SetupRewarded() {
    using platform::AdError;
    using platform::AdInfo;
    auto& on = Network()->On(platform::AdFormat::Rewarded);
    auto mine = [this](const AdInfo& info) { return info.unit == RewardedAdUnitId; };
    on.loaded.Add(this, [this, mine](const AdInfo& info) {
        if (!mine(info)) return;
        engine::Log::Info("Rewarded ad loaded");
        isRewardLoading = false;
        rewardedRetryAttempt = 0;
        Analytics().OnVideoAds_Ready();
        Af(AppsflyerEvent::af_rewarded_successfullyloaded);
    });
    on.loadFailed.Add(this, [this, mine](const AdInfo& info, AdError error) {
        if (!mine(info)) return;
        isRewardLoading = false;
        // Counted apart from the interstitial's attempts, so trouble with one kind does not
        // lengthen the other's delay.
        ++rewardedRetryAttempt;
        Analytics().OnVideoAds_Load_Failed();
        engine::Log::Info("Rewarded ad failed to load with error code: {}", platform::AdErrorName(error));
        GetEngine().Delayed().Call(this, RetryDelay(rewardedRetryAttempt), [this] { LoadRewardedAd(); });
    });
    on.displayed.Add(this, [mine](const AdInfo& info) {
        if (!mine(info)) return;
        engine::Log::Info("Rewarded ad displayed");
        Af(AppsflyerEvent::af_rewarded_displayed);
        Analytics().OnVideoAds_Show();
    });
    on.displayFailed.Add(this, [this, mine](const AdInfo& info, AdError error) {
        if (!mine(info)) return;
        engine::Log::Info("Rewarded ad failed to display with error code: {}", platform::AdErrorName(error));
        Analytics().OnVideoAds_Failed();
        LoadRewardedAd();
        // Passes the network's error name on, where the interstitial's handler gets only false.
        EndRewarded(false, platform::AdErrorName(error));
    });
    on.clicked.Add(this, [mine](const AdInfo& info) {
        if (!mine(info)) return;
        Analytics().OnVideoAds_Click();
        engine::Log::Info("Rewarded ad clicked");
    });
    on.hidden.Add(this, [this, mine](const AdInfo& info) {
        if (!mine(info)) return;
        // A video closed before its reward leaves the request pending; the next
        // request replaces it.
        engine::Log::Info("Rewarded ad dismissed");
        // Requested before the close event, so a subscriber that asks for another video straight
        // away finds the load already requested.
        LoadRewardedAd();
        OnCloseRewardAds.Invoke();
    });
    on.rewardReceived.Add(this, [this, mine](const AdInfo& info) {
        if (!mine(info)) return;
        engine::Log::Info("Rewarded ad received reward");
        Analytics().OnVideoAds_Finish();
        // The one place a rewarded request succeeds. Because the hidden handler leaves the request
        // pending, the reward is still delivered if it arrives after the dismissal, provided no
        // newer request has replaced this one.
        EndRewarded(true, "");
    });
    on.revenuePaid.Add(this, [this, mine](const AdInfo& info) {
        if (!mine(info)) return;
        engine::Log::Info("Rewarded ad revenue paid");
        SendRevenue(info, "video_reward", "video_rewarded");
    });
    LoadRewardedAd();
}
