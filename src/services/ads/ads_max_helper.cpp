// AdsMAXHelper: start-up, requests and their waits.
#include "services/ads/ads_max_helper.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/names/appsflyer_event.h"
#include "platform/ad_network.h"
#include "platform/reachability.h"
#include "platform/services.h"
#include "services/analytics/analytic_service.h"

#include <algorithm>
#include <cmath>

namespace {

// However slowly the game runs, a request ends by then (real seconds).
constexpr double kRealTimeGuard = 30.0;

void Af(const char* name) { AnalyticService::Instance()->LogEvent(name, ANALYTIC_MODULE::FIREBASE_APPSFLYER_FACEBOOK); }

}  // namespace

// Looks the network up again on each call and gives null while no platform services are current,
// so code that can run before or after them has to test the result.
platform::AdNetwork* AdsMAXHelper::Network() {
    return platform::Services::HasCurrent() ? &platform::Services::Current().Ads() : nullptr;
}

bool AdsMAXHelper::Reachable() {
    return platform::Services::HasCurrent() && platform::Services::Current().Reachability().IsReachable();
}

// The delay in seconds doubles with each failure and stops growing at the sixth: attempt 1 gives
// 2, attempt 3 gives 8, attempt 6 and later give 64. The load-failure handlers raise their counter
// before calling this, so the shortest retry wait is 2 seconds, not 1.
double AdsMAXHelper::RetryDelay(int attempt) const { return std::pow(2.0, std::min(6, attempt)); }

// A call without a network leaves IsInit false, so Init can be tried again later; after a
// successful one further calls return at once.
void AdsMAXHelper::Init() {
    if (IsInit) return;
    platform::AdNetwork* network = Network();
    if (!network) {
        engine::Log::Warn("AdsMAXHelper: no ad network is running");
        return;
    }
    const platform::Settings& settings = platform::Services::Current().Settings();
    // The ids have to be in place before Initialize, because the setup run from its callback loads
    // by them and the event handlers compare against them.
    SdkKey = settings.adSdkKey;
    InterstitialAdUnitId = settings.adInterstitialUnit;
    RewardedAdUnitId = settings.adRewardedUnit;
    BannerAdUnitId = settings.adBannerUnit;
    BannerAdUnitIdWithoutAdaptive = settings.adBannerUnitWithoutAdaptive;
    RewardedInterstitialAdUnitId = settings.adRewardedInterstitialUnit;
    MRecAdUnitId = settings.adMRecUnit;
    std::string userId = AnalyticService::Instance()->GetAppsFlyerId();
    engine::Log::Info("AdsMAXHelper: starting the network for user {} with key {}...", userId, SdkKey.substr(0, 6));
    network->Initialize({this, [this](bool) { OnSdkInitialized(); }});
    // Means that the start was requested, not that the network has answered; the first loads wait
    // for OnSdkInitialized.
    IsInit = true;
}

void AdsMAXHelper::OnSdkInitialized() {
    engine::Log::Info("AdsMAXHelper: the network is initialised");
    SetupInterstitial();
    SetupRewarded();
    SetupBanner();
}

// The flag lets one load through at a time, so the retry timer, a dismissed ad and a show request
// can all call this freely. The loaded and load-failed handlers clear it, and so does a wait that
// gives up, which lets the next request ask the network again.
void AdsMAXHelper::LoadInterstitial() {
    platform::AdNetwork* network = Network();
    if (!network || isInterstitalLoading) return;
    isInterstitalLoading = true;
    network->Load(platform::AdFormat::Interstitial, InterstitialAdUnitId);
}

void AdsMAXHelper::LoadRewardedAd() {
    platform::AdNetwork* network = Network();
    if (!network || isRewardLoading) return;
    isRewardLoading = true;
    engine::Log::Info("Rewarded ad loaded call");
    network->Load(platform::AdFormat::Rewarded, RewardedAdUnitId);
}

// The old wait is stopped before the handler is replaced; left running, it could time out and
// report its failure to the new request's handler. The replaced handler is dropped without being
// called.
void AdsMAXHelper::ShowInterstitial(InterstitialDone FinishInterstitialAds) {
    Af(AppsflyerEvent::af_inters_logicgame);
    Stop(interstitialWait_);
    OnFinishInterstitialAds = std::move(FinishInterstitialAds);
    interstitialWait_ = Start(&AdsMAXHelper::IWaitInterstitial);
}

void AdsMAXHelper::ShowRewardedAd(RewardedDone FinishRewardedAds) {
    Af(AppsflyerEvent::af_rewarded_logicgame);
    Stop(rewardedWait_);
    OnFinishRewardedAds = std::move(FinishRewardedAds);
    rewardedWait_ = Start(&AdsMAXHelper::IWaitRewarded);
}

// The handler is moved out and the member cleared before the call, so a handler that starts
// another request from inside stores its successor in an empty member and nothing wipes it
// afterwards.
void AdsMAXHelper::EndInterstitial(bool success) {
    InterstitialDone done = std::move(OnFinishInterstitialAds);
    OnFinishInterstitialAds.Reset();
    done(success);
}

// On failure the error is "NotReachable", "TimeOut" or the network's error name; on success it is
// empty.
void AdsMAXHelper::EndRewarded(bool success, const std::string& error) {
    RewardedDone done = std::move(OnFinishRewardedAds);
    OnFinishRewardedAds.Reset();
    done(success, error);
}

// Ends in one of three ways: shows a ready ad, fails at once when offline, or polls each frame
// until an ad is ready or time runs out. After Show the routine is done, and the finish handler is
// called later by the hidden or display-failed event.
engine::Routine AdsMAXHelper::IWaitInterstitial() {
    platform::AdNetwork* network = Network();
    auto ready = [&] { return network && network->IsReady(platform::AdFormat::Interstitial, InterstitialAdUnitId); };
    if (ready()) {
        OnOpenInterstitialAds.Invoke();
        network->Show(platform::AdFormat::Interstitial, InterstitialAdUnitId, "");
        co_return;
    }
    AnalyticService::Instance()->OnFullAds_NotReady();
    if (!Reachable()) {
        isInterstitalLoading = false;
        EndInterstitial(false);
        co_return;
    }
    // Does nothing if a load is already under way; the loop then waits for that one.
    LoadInterstitial();
    double elapsed = 0;
    // Two clocks run side by side. The normal limit counts game time, which slows with the game,
    // so at a twentieth of normal speed 2 game seconds would last 40 real ones; the guard ends
    // that wait after 30.
    const double started = GetEngine().Time().unscaledTime;
    while (true) {
        if (ready()) {
            OnOpenInterstitialAds.Invoke();
            network->Show(platform::AdFormat::Interstitial, InterstitialAdUnitId, "");
            co_return;
        }
        co_await engine::Wait::Frames(1);
        elapsed += GetEngine().Time().deltaTime;
        if (elapsed > kInterstitialWait || GetEngine().Time().unscaledTime - started > kRealTimeGuard) {
            AnalyticService::Instance()->OnFullAds_Timeout();
            isInterstitalLoading = false;
            EndInterstitial(false);
            co_return;
        }
    }
}

// Follows the interstitial wait with a longer limit, and its failures also raise the close event
// and carry an error text.
engine::Routine AdsMAXHelper::IWaitRewarded() {
    platform::AdNetwork* network = Network();
    auto ready = [&] { return network && network->IsReady(platform::AdFormat::Rewarded, RewardedAdUnitId); };
    if (ready()) {
        AnalyticService::Instance()->OnVideoAds_Ready();
        OnOpenRewardAds.Invoke();
        network->Show(platform::AdFormat::Rewarded, RewardedAdUnitId, "");
        co_return;
    }
    AnalyticService::Instance()->OnVideoAds_NotReady();
    if (!Reachable()) {
        isRewardLoading = false;
        // Close is raised here without an open before it, and ahead of the finish handler, so
        // subscribers must accept a close on its own. The timeout below does the same.
        OnCloseRewardAds.Invoke();
        EndRewarded(false, "NotReachable");
        co_return;
    }
    LoadRewardedAd();
    double elapsed = 0;
    const double started = GetEngine().Time().unscaledTime;
    while (true) {
        if (ready()) {
            OnOpenRewardAds.Invoke();
            network->Show(platform::AdFormat::Rewarded, RewardedAdUnitId, "");
            co_return;
        }
        co_await engine::Wait::Frames(1);
        elapsed += GetEngine().Time().deltaTime;
        if (elapsed > kRewardedWait || GetEngine().Time().unscaledTime - started > kRealTimeGuard) {
            AnalyticService::Instance()->OnVideoAds_Timeout();
            isRewardLoading = false;
            OnCloseRewardAds.Invoke();
            EndRewarded(false, "TimeOut");
            co_return;
        }
    }
}
