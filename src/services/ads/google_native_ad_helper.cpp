/*
 * Runs one native-ad block from the request to the filled view. Enabling the block starts a
 * routine that waits for the ads manager and then calls Request, which records the unit,
 * subscribes once and asks the network to load. The network's answer only changes flags; Update
 * sees them, has Fill write the ad into the view, and asks for a new ad once the present one is
 * too old. nativeAdLoaded stays true during such a replacement, while isLoading keeps a second
 * request from starting.
 */
#include "services/find_service.h"
#include "services/ads/google_native_ad_helper.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"
#include "platform/ad_network.h"
#include "platform/services.h"
#include "services/ads/google_ads_manager.h"
#include "services/ads/house_ad_texts.h"
#include "services/analytics/analytic_service.h"

#include <algorithm>
#include <cmath>

namespace {

// Null while no platform services are set; Request tests for this before it calls Subscribe, which
// does not.
platform::AdNetwork* Network() {
    return platform::Services::HasCurrent() ? &platform::Services::Current().Ads() : nullptr;
}

void Status(const std::string& line) {
    if (auto* manager = FindService<GoogleAdsManager>()) manager->PrintStatus(line);
}

}  // namespace

void GoogleNativeAdHelper::Bind(engine::Binder& bind) {
    bind.Field("Root", Root)
        .Field("adIcon", adIcon)
        .Field("adChoices", adChoices)
        .Field("adHeadline", adHeadline)
        .Field("adCallToAction", adCallToAction)
        .Field("adAdvertiser", adAdvertiser)
        .Field("adLoading", adLoading);
    // The view says whether the block waits hidden: its Root starts inactive.
    if (Root) DisableRoot = !Root->ActiveSelf();
}

// Puts the block in its waiting state: icon and choices mark hidden, loading label shown. Fill
// reverses this when an ad is in. Root must be bound by now, since DisableRoot was read from its
// state in Bind.
void GoogleNativeAdHelper::OnCreated() {
    for (auto* image : {adIcon.Get(), adChoices.Get()}) {
        if (!image) continue;
        image->color = {1, 1, 1, 1};
        image->GetObject().SetActive(false);
    }
    if (adLoading) adLoading->GetObject().SetActive(true);
    if (Root) Root->SetActive(!DisableRoot);
}

void GoogleNativeAdHelper::OnEnabled() { Start(&GoogleNativeAdHelper::IWaitThenRequest); }

// Checks again each frame with no time limit, because the manager may appear or finish its set-up
// later than this block. Enabling the block again also ends in Request, which returns at once if
// the ad is still fresh.
engine::Routine GoogleNativeAdHelper::IWaitThenRequest() {
    while (true) {
        auto* manager = FindService<GoogleAdsManager>();
        if (manager && manager->isInited) break;
        co_await engine::Wait::Frames(1);
    }
    Request();
}

void GoogleNativeAdHelper::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& on = Network()->On(platform::AdFormat::Native);
    on.loaded.Add(this, [this](const platform::AdInfo& info) {
        // Blocks take their unit from the same setting, so the unit alone does not tell them
        // apart. isLoading limits the answer to blocks that are waiting for one, and the others
        // keep their ad and its age.
        if (info.unit != unit_ || !isLoading) return;
        Status("Native ad loaded.");
        AnalyticService::Instance()->LogEvent("af_native_displayed", ANALYTIC_MODULE::FIREBASE_APPSFLYER_FACEBOOK);
        startTimeLoaded = GetEngine().Time().realtimeSinceStartup;
        retryAttempt = 0;
        nativeAdLoaded = true;
        nativeCheckData = true;
        isLoading = false;
    });
    on.loadFailed.Add(this, [this](const platform::AdInfo& info, platform::AdError error) {
        if (info.unit != unit_ || !isLoading) return;
        Status(std::string("Native ad failed to load: ") + platform::AdErrorName(error));
        isLoading = false;
        ++retryAttempt;
        // The wait doubles with each failure in a row: 2 seconds after the first, 4 after the
        // second, and 64 from the sixth on. A success sets the count back to 0. If the block is
        // disabled when the time is up, nothing is asked, and the next enabling makes the request
        // instead.
        GetEngine().Delayed().Call(this, std::pow(2.0, std::min(retryAttempt, 6)), [this] {
            if (IsActiveAndEnabled()) Request();
        });
    });
}

void GoogleNativeAdHelper::Request() {
    platform::AdNetwork* network = Network();
    auto* manager = FindService<GoogleAdsManager>();
    if (!network || !manager) return;
    const GoogleAdsConfig& config = manager->config;
    double now = GetEngine().Time().realtimeSinceStartup;
    if (isLoading || (nativeAdLoaded && now - startTimeLoaded < config.NativeAdsRefresh)) return;
    nativeCheckData = false;
    isLoading = true;
    // The unit and isLoading are set before Load, since the handlers drop any answer that does not
    // match both.
    unit_ = GoogleAdsManager::UnitOf(config.NativeAdsId);
    if (unit_.empty()) unit_ = platform::Services::Current().Settings().adNativeFallbackUnit;
    Subscribe();
    Status("RequestNativeAd:: " + unit_);
    network->Load(platform::AdFormat::Native, unit_);
}

void GoogleNativeAdHelper::Update() {
    if (!nativeAdLoaded) return;
    // Filling comes before the age check because Request clears nativeCheckData; the other order
    // could lose an ad that has arrived but is not yet drawn.
    if (nativeCheckData) {
        nativeCheckData = false;
        Fill();
    }
    auto* manager = FindService<GoogleAdsManager>();
    double now = GetEngine().Time().realtimeSinceStartup;
    if (manager && !isLoading && now - startTimeLoaded >= manager->config.NativeAdsRefresh) Request();
}

void GoogleNativeAdHelper::Fill() {
    platform::AdNetwork* network = Network();
    std::optional<platform::NativeAd> ad = network ? network->Native(unit_) : std::nullopt;
    // Without an ad from the network the view stays as it is, with the loading label or the former
    // ad. Below, the callback runs before Root is made active, so it can still adjust a hidden
    // block.
    if (!ad) return;
    if (adLoading) adLoading->GetObject().SetActive(false);
    if (adIcon) adIcon->GetObject().SetActive(ad->hasIcon);
    if (adChoices) adChoices->GetObject().SetActive(ad->hasChoices);
    if (adHeadline) adHeadline->SetKey(HouseAdTexts::TipKey(ad->tipIndex));
    if (adCallToAction) adCallToAction->SetKey(HouseAdTexts::kCallToAction);
    if (adAdvertiser) adAdvertiser->SetText(ad->advertiser);
    if (nativeAdLoadedCallback) nativeAdLoadedCallback();
    if (Root) Root->SetActive(true);
}

// There is one callback slot: while no ad is in, a later call replaces the callback of an earlier
// one. A callback answered at once is not stored, so it does not hear of later replacements.
void GoogleNativeAdHelper::CheckNativeAdLoaded(std::function<void()> callback) {
    if (nativeAdLoaded) {
        if (callback) callback();
        return;
    }
    nativeAdLoadedCallback = std::move(callback);
}

void GoogleNativeAdHelper::SetAlpha(engine::Image& rimg, float alpha) { rimg.color.a = alpha; }
