/*
 * Runs one audio icon placement through the platform's AdNetwork. Initialize copies the record,
 * starts the network and ties Pause to AdsManager's show and finish callbacks.
 * OnInitializationFinished then subscribes to the placement's events and asks for the first load,
 * and ShowIconAd shows nothing until that has happened.
 */
#include "services/find_service.h"
#include "services/ads/odeeo_ads_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "framework/names/appsflyer_event.h"
#include "platform/ad_network.h"
#include "platform/services.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"
#include "services/app_links.h"

namespace {

platform::AdNetwork* Network() {
    return platform::Services::HasCurrent() ? &platform::Services::Current().Ads() : nullptr;
}

void Af(const char* name) { AnalyticService::Instance()->LogEvent(name, ANALYTIC_MODULE::FIREBASE_APPSFLYER); }

}  // namespace

bool OdeeoAdsManager::IsEnableAudioAd() const { return IS_ENABLE && AdsManager::AdsAllowed(); }

void OdeeoAdsManager::Initialize(const ODEEOAudioAds& audioData) {
    data = audioData;
    IS_ENABLE = data.Enable;
    APP_KEY = data.AppKey;
    ICON_PLACEMENT_ID = data.PlacementId;
    // isDebug is a settable function, so it is tested before it is called. In a debug run the
    // platform's test key and placement replace the record's, while Enable still comes from the
    // record.
    if (AppLinks::isDebug && AppLinks::isDebug() && platform::Services::HasCurrent()) {
        const platform::Settings& settings = platform::Services::Current().Settings();
        APP_KEY = settings.audioAdTestAppKey;
        ICON_PLACEMENT_ID = settings.audioAdTestPlacementId;
    }
    if (!IS_ENABLE) return;
    platform::AdNetwork* network = Network();
    if (!network) return;
    if (!isSdkInitialized && !_isInitializationInProgress) {
        // Set before the call: a callback that ran inside Initialize would clear the flag, and
        // setting it afterwards would then block ShowIconAd and Pause for good.
        _isInitializationInProgress = true;
        engine::Log::Info("OdeeoAdsManager: starting the audio ads with key {}", APP_KEY);
        network->Initialize({this, [this](bool ok) { OnInitializationFinished(ok); }});
    }
    auto ads = AdsManager::Instance();
    // A non-zero id marks a live subscription, so a second Initialize adds no second callback.
    if (!pauseOnShow_) pauseOnShow_ = ads->OnShowAdsCallback.Add(this, [this] { Pause(true); });
    if (!resumeOnFinish_) resumeOnFinish_ = ads->OnFinishAdsCallback.Add(this, [this] { Pause(false); });
}

void OdeeoAdsManager::OnInitializationFinished(bool ok) {
    _isInitializationInProgress = false;
    // A failed start is not retried: the icon never shows in this run.
    if (!ok) return;
    isSdkInitialized = true;
    // Subscribed before the load is requested, so that the loaded event finds its handler.
    SubscribePlacement();
    isPlacementCreated = true;
    Network()->Load(platform::AdFormat::AudioIcon, ICON_PLACEMENT_ID);
}

void OdeeoAdsManager::SubscribePlacement() {
    auto& on = Network()->On(platform::AdFormat::AudioIcon);
    // The events belong to the whole format, so each handler compares the unit with
    // ICON_PLACEMENT_ID as it stands when the event arrives.
    auto mine = [this](const platform::AdInfo& info) { return info.unit == ICON_PLACEMENT_ID; };
    on.loaded.Add(this, [mine](const platform::AdInfo& info) {
        if (mine(info)) Af(AppsflyerEvent::af_audio_successfullyloaded);
    });
    on.displayed.Add(this, [mine](const platform::AdInfo& info) {
        if (mine(info)) Af(AppsflyerEvent::af_audio_displayed);
    });
    // The placement becomes available again after each audio ad, as the network's own does.
    on.hidden.Add(this, [this, mine](const platform::AdInfo& info) {
        if (mine(info) && Network()) Network()->Load(platform::AdFormat::AudioIcon, ICON_PLACEMENT_ID);
    });
    on.displayFailed.Add(this, [this, mine](const platform::AdInfo& info, platform::AdError) {
        if (mine(info) && Network()) Network()->Load(platform::AdFormat::AudioIcon, ICON_PLACEMENT_ID);
    });
}

void OdeeoAdsManager::ShowIconAd(const IconAdParent& iconParent) {
    if (!IS_ENABLE || _isInitializationInProgress || !IsEnableAudioAd()) return;
    // After a failed start there is no placement to show.
    if (!isPlacementCreated) return;
    auto ads = AdsManager::Instance();
    if (ads->AdsShowing) return;
    const int n = ads->countAds;
    // One icon at most per request count; as curISCount starts at 0, a count of 0 shows nothing at
    // first.
    if (curISCount == n) return;
    if (n < data.ShowAfterIS) return;
    const int every = data.ShowEveryIS;
    if (every == 0) return;
    // The rule looks at the coming request: with ShowEveryIS 5 and ShowAfterIS 3 the icon shows at
    // counts 4, 9 and 14, as (4 + 1) % 5 is 0. A value of -1 skips this test, and 0 has already
    // turned the icon off above.
    if (every != -1 && (n + 1) % every != 0) return;
    // The count is spent before the network is asked, so an icon that fails to appear is not tried
    // again at the same count.
    curISCount = n;
    Af(AppsflyerEvent::af_audio_logicgame);
    platform::IconRect rect;
    if (iconParent.rect) {
        engine::Rect bounds = iconParent.rect->WindowBounds();
        glm::vec2 center = iconParent.rect->WindowCenter();
        rect = {center.x, center.y, bounds.Size().x, bounds.Size().y};
    }
    if (platform::AdNetwork* network = Network()) network->ShowAudioIcon(ICON_PLACEMENT_ID, rect, kIconSize);
}

// No tally of pauses is kept: full-screen ads and OnPause both come through here, and the latest
// call decides.
void OdeeoAdsManager::Pause(bool isPause) {
    if (!IS_ENABLE || _isInitializationInProgress) return;
    if (platform::AdNetwork* network = Network()) network->PauseAudioIcon(isPause);
}

void OdeeoAdsManager::OnPause(bool paused) {
    if (IS_ENABLE) Pause(paused);
}

void OdeeoAdsManager::OnDestroyed() {
    if (!IS_ENABLE || _isInitializationInProgress) return;
    if (auto* ads = FindService<AdsManager>()) {
        ads->OnShowAdsCallback.Remove(pauseOnShow_);
        ads->OnFinishAdsCallback.Remove(resumeOnFinish_);
    }
}
