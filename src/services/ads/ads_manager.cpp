/*
 * Stands between the game's ad requests and the mediation wrapper. A request stores the caller's
 * callback and goes to AdsMAXHelper; the result comes back through the lambda passed along, while
 * opening and closing arrive separately through the events subscribed in Init. Both routes drive
 * the same spinner, music and cooldown, so hiding the spinner must bear repetition. Init has to
 * run before the open and close handlers can be reached.
 */
#include "services/find_service.h"
#include "services/ads/ads_manager.h"

#include "engine/core/engine.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "services/ads/ads_max_helper.h"
#include "services/app_links.h"
#include "services/analytics/analytic_service.h"
#include "services/remote_values.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

bool AdsManager::AdsAllowed() {
    auto* users = FindService<UserDataService>();
    // A missing user service or missing user data counts as ads allowed.
    return !(users && users->userData && users->userData->IsNoAds);
}

void AdsManager::Init() {
    // Keeps a second call from subscribing the four handlers again.
    if (isInit) return;
    if (AppLinks::isDebug) isDebug = AppLinks::isDebug();
    auto wrapper = AdsMAXHelper::Instance();
    wrapper->Init();
    wrapper->OnOpenInterstitialAds.Add(this, [this] { OnOpenInterstitialAds(); });
    wrapper->OnCloseInterstitialAds.Add(this, [this] { OnIntertitialClosed(); });
    wrapper->OnCloseRewardAds.Add(this, [this] { OnRewardVideoClosed(); });
    wrapper->OnOpenRewardAds.Add(this, [this] { OnRewardVideoOpen(); });
    isInit = true;
}

void AdsManager::Update() {
    // Stopping the count freezes the clock at its value; only the resets bring it back to 0.
    if (StartCount) CooldownIntervalAds += static_cast<float>(GetEngine().Time().deltaTime);
}

void AdsManager::OnPause(bool paused) { engine::LogDebug("EventName: pauseStatus: {}", paused ? "True" : "False"); }

bool AdsManager::resetCooldownAds() {
    CooldownIntervalAds = 0;
    return true;
}

bool AdsManager::CanShowInterstitial() const {
    const FirebaseConfig& remote = RemoteValues::Get();
    auto* users = FindService<UserDataService>();
    int played = users && users->userData ? users->UserPlayedCount() : 0;
    // The interval must be exceeded, the match count only reached: with an interval of 30 and a
    // first show of 3, 30.0 seconds is refused, while 30.1 seconds and 3 matches pass. Without
    // user data the count is 0.
    return CooldownIntervalAds > static_cast<float>(remote.AdsInterval) && played >= remote.AdsFirstShow;
}

void AdsManager::ShowNoAdWarning() {
    if (AppLinks::showMessage) AppLinks::showMessage("ID_GUI_COMMON_WARNING_TITLE", "ID_GUI_COMMON_NOAD_MESSAGE");
}

void AdsManager::ShowLoading() {
    // The hooks and the GUI are each optional; a missing one skips only its own step.
    if (AppLinks::stopMusic) AppLinks::stopMusic();
    if (auto* gui = FindService<GUIManagerBase>()) gui->ShowGUI(GUIName::GUI_LoadingAdsHandler, {});
}

void AdsManager::HideLoading() {
    if (AppLinks::resumeMusic) AppLinks::resumeMusic();
    if (auto* gui = FindService<GUIManagerBase>()) gui->HideGUI(GUIName::GUI_LoadingAdsHandler);
}

void AdsManager::LogShowing(bool showing) {
    engine::LogDebug("EventName: AdsShowing: {}", showing ? "True" : "False");
}

void AdsManager::ShowInterstitialAds(const std::string&, InterstitialDone onfinishCallback) {
    FinishIntertitialCallback = std::move(onfinishCallback);
    // A player without ads gets success at once, so the caller's flow continues as after a shown
    // ad. countAds and OnShowAdsCallback stay untouched.
    if (!AdsAllowed()) {
        HideLoading();
        FinishIntertitialCallback(true);
        CooldownIntervalAds = 0;
        return;
    }
    // Only the music stops at this point; the spinner waits for OnOpenInterstitialAds. If no ad
    // opens, HideLoading in OnFinishIntertitialAds brings the music back.
    if (AppLinks::stopMusic) AppLinks::stopMusic();
    ++countAds;
    OnShowAdsCallback.Invoke();
    AdsMAXHelper::Instance()->ShowInterstitial({this, [this](bool success) { OnFinishIntertitialAds(success); }});
}

void AdsManager::OnOpenInterstitialAds() {
    AdsShowing = true;
    LogShowing(true);
    ShowLoading();
    OnShowAdsCallback.Invoke();
}

void AdsManager::OnFinishIntertitialAds(bool success) {
    HideLoading();
    FinishIntertitialCallback(success);
    // A failure leaves the cooldown running, so the next gated caller may try at once.
    if (success) CooldownIntervalAds = 0;
}

void AdsManager::OnIntertitialClosed() {
    // Listeners run while AdsShowing is still true, unlike in OnRewardVideoClosed, which clears it
    // first.
    OnFinishAdsCallback.Invoke();
    AdsShowing = false;
    LogShowing(false);
    CooldownIntervalAds = 0;
    HideLoading();
}

// AdsAllowed is not asked, so a player who bought no-ads can still watch for a reward. The spinner
// covers the wait from the request on.
void AdsManager::ShowRewardVideoAds(const std::string& placement, RewardedDone onfinishCallback) {
    AnalyticService::Instance()->CurrentPlacement = placement;
    FinishVideoAdsRewardCallback = std::move(onfinishCallback);
    ShowLoading();
    AdsMAXHelper::Instance()->ShowRewardedAd(
        {this, [this](bool ok, const std::string& error) { OnHideRewardVideoAds(ok, error); }});
}

void AdsManager::OnRewardVideoOpen() {
    OnShowAdsCallback.Invoke();
    AdsShowing = true;
    ShowLoading();
}

void AdsManager::OnRewardVideoClosed() {
    AdsShowing = false;
    HideLoading();
    OnFinishAdsCallback.Invoke();
}

void AdsManager::OnHideRewardVideoAds(bool isSuccess, const std::string& errorTxt) {
    HideLoading();
    // The pending callback answers its video once: a second report of the same
    // video's end finds none.
    RewardedDone done = std::move(FinishVideoAdsRewardCallback);
    // Emptied before the call, so a callback that requests another video stores its own successor,
    // and nothing here wipes it afterwards.
    FinishVideoAdsRewardCallback.Reset();
    if (done) done(isSuccess, errorTxt);
}

void AdsManager::ShowBannerAds() {
    if (AdsAllowed()) AdsMAXHelper::Instance()->ToggleBannerVisibility(true);
}

// Not gated by AdsAllowed, so a banner already up can still be hidden after the player buys
// no-ads.
void AdsManager::HideBannerAds() { AdsMAXHelper::Instance()->ToggleBannerVisibility(false); }

void AdsManager::LoadBannerAdsGamePlay(bool isTop) {
    if (AdsAllowed()) AdsMAXHelper::Instance()->LoadBannerWithoutAdaptive(isTop);
}

void AdsManager::ShowBannerAdsGamePlay() {
    if (AdsAllowed()) AdsMAXHelper::Instance()->ToggleBannerWithoutAdaptiveVisibility(true);
}

void AdsManager::HideBannerAdsGamePlay(bool isDestroy) {
    if (!AdsAllowed()) return;
    if (isDestroy)
        AdsMAXHelper::Instance()->ToggleBannerWithoutAdaptiveDestroy();
    else
        AdsMAXHelper::Instance()->ToggleBannerWithoutAdaptiveVisibility(false);
}

// Goes around the wrapper: AdsShowing and the show and finish events are not touched, only the
// spinner, the music and the callback.
engine::Routine AdsManager::DemoVideoAdsEditor(bool callbackSuccess, RewardedDone OnFinishDemoAds) {
    if (OnFinishDemoAds) FinishVideoAdsRewardCallback = std::move(OnFinishDemoAds);
    ShowLoading();
    co_await engine::Wait::Seconds(1);
    HideLoading();
    FinishVideoAdsRewardCallback(callbackSuccess, "");
}
