// AdsMAXHelper: the adaptive bottom banner and the in-match banner. Both share one
// visibility flag.
#include "services/ads/ads_max_helper.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/names/appsflyer_event.h"
#include "platform/ad_network.h"
#include "services/analytics/analytic_service.h"

namespace {

// As a phone's network tells a tablet: the screen is not much wider than tall.
bool IsTablet(const engine::ScreenInfo& screen) {
    // Height is tested first, so an unset screen counts as a phone instead of dividing by zero.
    // For example 2048 by 1536 gives 1.33 and is a tablet, while 1920 by 1080 gives 1.78 and is
    // not.
    return screen.height > 0 && static_cast<double>(screen.width) / screen.height < 1.5;
}

}  // namespace

// Subscribes for both banner units here, so LoadBannerWithoutAdaptive adds no handlers of its own,
// and creates the adaptive banner only after that so its first load is heard.
void AdsMAXHelper::SetupBanner() {
    using platform::AdInfo;
    auto& on = Network()->On(platform::AdFormat::Banner);
    // The medium rectangle reports through the same Banner events, so each handler has to check
    // the unit. The handlers copy this lambda because the local one ends with the function.
    auto mine = [this](const AdInfo& info) {
        return info.unit == BannerAdUnitId || info.unit == BannerAdUnitIdWithoutAdaptive;
    };
    on.loaded.Add(this, [mine](const AdInfo& info) {
        if (!mine(info)) return;
        engine::Log::Info("Banner ad loaded");
        // Sent when a banner loads, not when it shows.
        AnalyticService::Instance()->LogEvent(AppsflyerEvent::af_banner_displayed,
                                              ANALYTIC_MODULE::FIREBASE_APPSFLYER_FACEBOOK);
    });
    on.loadFailed.Add(this, [mine](const AdInfo& info, platform::AdError error) {
        if (mine(info)) engine::Log::Info("Banner ad failed to load with error code: {}", platform::AdErrorName(error));
    });
    on.clicked.Add(this, [mine](const AdInfo& info) {
        if (mine(info)) engine::Log::Info("Banner ad clicked");
    });
    on.revenuePaid.Add(this, [mine](const AdInfo& info) {
        if (mine(info)) engine::Log::Info("Banner ad revenue paid");
    });

    platform::BannerLayout layout;
    layout.position = platform::BannerPosition::Bottom;
    layout.adaptive = true;
    layout.extraParameters = {{"adaptive_banner", "true"}};
    Network()->CreateBanner(BannerAdUnitId, layout);
    adaptiveBannerMade_ = true;
    // A show asked for before the network was up takes effect now.
    if (isBannerShowing) Network()->SetBannerVisible(BannerAdUnitId, true);
}

// The early return tests the flag shared with the in-match banner: while that one is showing,
// asking for this one does nothing. Hide one banner before showing the other.
void AdsMAXHelper::ToggleBannerVisibility(bool isShow) {
    if (isShow == isBannerShowing) return;
    if (platform::AdNetwork* network = Network(); network && adaptiveBannerMade_)
        network->SetBannerVisible(BannerAdUnitId, isShow);
    // Recorded even when no banner exists yet; SetupBanner reads it to apply an early request.
    isBannerShowing = isShow;
}

// Creates the banner but does not ask for it to be shown; ToggleBannerWithoutAdaptiveVisibility
// does that, and needs this call first.
void AdsMAXHelper::LoadBannerWithoutAdaptive(bool isTop) {
    platform::AdNetwork* network = Network();
    if (!network) return;
    platform::BannerLayout layout;
    layout.position = isTop ? platform::BannerPosition::Top : platform::BannerPosition::Bottom;
    layout.width = IsTablet(GetEngine().Screen()) ? 728 : 320;
    layout.adaptive = false;
    layout.extraParameters = {{"adaptive_banner", "false"}};
    network->CreateBanner(BannerAdUnitIdWithoutAdaptive, layout);
    gameplayBannerMade_ = true;
}

// Before the banner is made this only changes the shared flag, and making it does not apply the
// flag later, so load first and show second.
void AdsMAXHelper::ToggleBannerWithoutAdaptiveVisibility(bool isShow) {
    if (isShow == isBannerShowing) return;
    if (platform::AdNetwork* network = Network(); network && gameplayBannerMade_)
        network->SetBannerVisible(BannerAdUnitIdWithoutAdaptive, isShow);
    isBannerShowing = isShow;
}

// Clearing the shared flag matters: otherwise the next request to show a banner would look already
// fulfilled and return early.
void AdsMAXHelper::ToggleBannerWithoutAdaptiveDestroy() {
    if (platform::AdNetwork* network = Network()) network->DestroyBanner(BannerAdUnitIdWithoutAdaptive);
    gameplayBannerMade_ = false;
    isBannerShowing = false;
}

// The made flag keeps a second call from adding the handlers twice. A call without a network
// records nothing and can be repeated.
void AdsMAXHelper::InitializeMRecAds() {
    using platform::AdInfo;
    platform::AdNetwork* network = Network();
    if (!network || mrecMade_) return;
    auto& on = network->On(platform::AdFormat::Banner);
    auto mine = [this](const AdInfo& info) { return info.unit == MRecAdUnitId; };
    on.loaded.Add(this, [mine](const AdInfo& info) {
        if (mine(info)) engine::Log::Info("MRec ad loaded");
    });
    on.loadFailed.Add(this, [mine](const AdInfo& info, platform::AdError error) {
        if (mine(info)) engine::Log::Info("MRec ad failed to load with error code: {}", platform::AdErrorName(error));
    });
    on.clicked.Add(this, [mine](const AdInfo& info) {
        if (mine(info)) engine::Log::Info("MRec ad clicked");
    });
    on.revenuePaid.Add(this, [mine](const AdInfo& info) {
        if (mine(info)) engine::Log::Info("MRec ad revenue paid");
    });
    platform::BannerLayout layout;
    layout.position = platform::BannerPosition::Bottom;
    layout.width = 300;
    network->CreateBanner(MRecAdUnitId, layout);
    mrecMade_ = true;
}

// The flag flips even if there is no rectangle to show, so InitializeMRecAds has to come first for
// flag and screen to agree.
void AdsMAXHelper::ToggleMRecVisibility() {
    isMRecShowing = !isMRecShowing;
    if (platform::AdNetwork* network = Network(); network && mrecMade_) network->SetBannerVisible(MRecAdUnitId, isMRecShowing);
}
