// GoogleAdsManager: start, status lines, app-open ads and the return to the game.
#include "services/find_service.h"
#include "services/ads/google_ads_manager.h"

#include "engine/core/engine.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "offers/iap_manager.h"  // layering: no advert while a purchase is under way
#include "platform/ad_network.h"
#include "platform/services.h"
#include "platform/store.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"
#include "services/analytics/analytics_event_const.h"
#include "services/debug_log_service.h"
#include "services/remote_values.h"

#include <algorithm>

namespace {

platform::AdNetwork* Network() {
    return platform::Services::HasCurrent() ? &platform::Services::Current().Ads() : nullptr;
}

// A purchase the player started: the purchase layer's flag, else the store's own.
bool PurchaseInProgress() {
    // When the purchase manager exists its flag alone decides, even if it is false; the store is
    // asked only when there is no manager.
    if (auto* iap = FindService<IAPManager>()) return iap->isBuyingProduct;
    return platform::Services::HasCurrent() && platform::Services::Current().Store().PurchaseInProgress();
}

bool AdsShowing() {
    auto* ads = FindService<AdsManager>();
    return ads && ads->AdsShowing;
}

// Without loaded user data the count is 0, so any positive AdsFirstShow holds app-open ads back.
int PlayedCount() {
    auto* users = FindService<UserDataService>();
    return users && users->userData ? users->UserPlayedCount() : 0;
}

}  // namespace

void GoogleAdsManager::Af(const char* name) {
    AnalyticService::Instance()->LogEvent(name, ANALYTIC_MODULE::FIREBASE_APPSFLYER_FACEBOOK);
}

// Turns each colon into a slash, so "a:b" becomes "a/b". An empty id stays empty, which makes
// RequestAndLoadAppOpenAd take the fallback unit.
std::string GoogleAdsManager::UnitOf(const std::string& id) {
    std::string unit = id;
    std::replace(unit.begin(), unit.end(), ':', '/');
    return unit;
}

// Logged at once, but only queued with its frame number for the on-screen log, which Update feeds.
void GoogleAdsManager::PrintStatus(const std::string& message) {
    engine::Log::Info("{}", message);
    statusLines_.emplace_back(GetEngine().Time().frameCount, message);
}

// Both queues release an entry only in a later frame than the one it was made in: something noted
// in frame 100 is handled by the Update of frame 101. Status lines are appended in frame order, so
// the due ones are always at the front.
void GoogleAdsManager::Update() {
    const std::uint64_t frame = GetEngine().Time().frameCount;
    // Lines reach the on-screen log in the frame after they were written.
    std::size_t due = 0;
    while (due < statusLines_.size() && statusLines_[due].first < frame) ++due;
    for (std::size_t i = 0; i < due; ++i) DebugLogService::Log("[GGA] " + statusLines_[i].second);
    statusLines_.erase(statusLines_.begin(), statusLines_.begin() + static_cast<std::ptrdiff_t>(due));

    // Due changes are moved out before any is acted on, because handling one may show an ad, and a
    // pause report arriving during that would append to stateChanges_ in the middle of the walk.
    std::vector<StateChange> ready;
    for (auto it = stateChanges_.begin(); it != stateChanges_.end();) {
        if (it->frame < frame) {
            ready.push_back(*it);
            it = stateChanges_.erase(it);
        } else {
            ++it;
        }
    }
    for (const StateChange& change : ready) OnAppStateChanged(change.foreground, change.adsShowing, change.buying);
}

// May be called again: the capping clock starts afresh and the new settings replace the old, while
// the event handlers are added only once. The settings are stored before Initialize because
// OnInitialized reads them.
void GoogleAdsManager::Init(const GoogleAdsConfig& googleAdsConfig) {
    curOpenAdsTime.reset();
    config = googleAdsConfig;
    platform::AdNetwork* network = Network();
    if (!network) {
        PrintStatus("Init. (no ad network is running)");
        return;
    }
    SubscribeAppOpen();
    network->Initialize({this, [this](bool) { OnInitialized(); }});
    PrintStatus("Init.");
}

void GoogleAdsManager::OnInitialized() {
    PrintStatus("Initialization complete.");
    isInited = true;
    if (config.EnableOpenAds) RequestAndLoadAppOpenAd();
}

// The two flags are read now because they can change before the next frame, for instance when an
// ad that covered the game closes on return. The noted values let OnAppStateChanged tell such a
// return from the player really coming back.
void GoogleAdsManager::OnPause(bool paused) {
    // Noted at the moment of the report; decided a frame later.
    bool adsShowing = AdsShowing();
    bool buying = PurchaseInProgress();
    engine::LogDebug("EventName: adsShowing1: {}", adsShowing ? "True" : "False");
    stateChanges_.push_back({!paused, adsShowing, buying, GetEngine().Time().frameCount});
}

void GoogleAdsManager::OnAppStateChanged(bool foreground, bool noteAdsShowing, bool noteBuying) {
    if (foreground) {
        bool now = AdsShowing();
        engine::LogDebug("EventName: adsShowing2: {}", now ? "True" : "False");
        // Uses the values noted at the report, while ShowAppOpenAd checks the live ones again, so
        // an ad or a purchase at either moment keeps the app-open ad away.
        if (!noteAdsShowing && !noteBuying && config.EnableOpenAds) ShowAppOpenAd();
    }
    PrintStatus(std::string("OnAppStateChanged: ") + (foreground ? "Foreground" : "Background"));
}

// Needs a unit noted by the loaded event, the network's own word that it is ready, and a load that
// has not expired; the held unit alone is not enough.
bool GoogleAdsManager::IsAppOpenAdAvailable() const {
    platform::AdNetwork* network = Network();
    return !isShowingAppOpenAd && appOpenAd && network && network->IsReady(platform::AdFormat::AppOpen, appOpenUnit) &&
           GetEngine().Date().UtcNow() < appOpenExpireTime;
}

// Runs through its gates in a fixed order and reports an analytics event after some of them, so
// moving a check changes what those events count. True means that Show was called, not that the ad
// appeared.
bool GoogleAdsManager::ShowAppOpenAd() {
    if (!AdsManager::AdsAllowed() || isShowingAppOpenAd || PurchaseInProgress()) return false;
    Af(AnalyticsEventConst::af_openad_call_show);
    bool adsShowing = AdsShowing();
    // With AdsFirstShow at 3, played counts 0 to 2 are refused and 3 passes.
    if (PlayedCount() < RemoteValues::Get().AdsFirstShow || adsShowing) return false;
    double now = GetEngine().Time().realtimeSinceStartup;
    // With a capping time of 90, an ad shown at second 100 blocks another at 189 and allows one at
    // 190. Before the first show the time is unset and nothing is held back.
    if (curOpenAdsTime && now - *curOpenAdsTime < config.OpenAdsCapingTime) return false;
    Af(AnalyticsEventConst::af_openad_passed_capping_time);
    bool available = IsAppOpenAdAvailable();
    PrintStatus(std::string("Show App Open Ad :: ") + (available ? "True" : "False"));
    if (!available) return false;
    Af(AnalyticsEventConst::af_openad_available);
    // The state is settled before Show, so an event raised during that call already sees the ad as
    // showing and used up.
    isShowingAppOpenAd = true;
    curOpenAdsTime = now;
    appOpenAd.reset();  // showing consumes it
    Network()->Show(platform::AdFormat::AppOpen, appOpenUnit, "");
    return true;
}

// Drops the held ad before asking for a new one, so nothing counts as available until the loaded
// event arrives.
void GoogleAdsManager::RequestAndLoadAppOpenAd() {
    platform::AdNetwork* network = Network();
    if (!network) return;
    PrintStatus("Requesting App Open ad.");
    appOpenAd.reset();
    appOpenLoadFailed = false;
    // Must be set before Load, since the handlers ignore events for any other unit.
    appOpenUnit = UnitOf(config.OpenAdsId);
    if (appOpenUnit.empty()) appOpenUnit = platform::Services::Current().Settings().adAppOpenFallbackUnit;
    PrintStatus("RequestAndLoadAppOpenAd: " + appOpenUnit + "  ::OpenAdsId: " + config.OpenAdsId);
    network->Load(platform::AdFormat::AppOpen, appOpenUnit);
}

// The closing handler serves once: it is taken out and cleared before the call, so it can set a
// new one for the next ad from inside.
void GoogleAdsManager::CloseAppOpen() {
    engine::Callback<> closed = std::move(OnOpenAdsClosedEvent);
    OnOpenAdsClosedEvent.Reset();
    closed();
}

// Init can run more than once, and without this guard each event would then be handled several
// times.
void GoogleAdsManager::SubscribeAppOpen() {
    if (subscribed_) return;
    subscribed_ = true;
    using platform::AdError;
    using platform::AdInfo;
    auto& on = Network()->On(platform::AdFormat::AppOpen);
    // Compares with the unit current when the event arrives, so events for a unit that a later
    // Init replaced are ignored.
    auto mine = [this](const AdInfo& info) { return info.unit == appOpenUnit; };
    on.loaded.Add(this, [this, mine](const AdInfo& info) {
        if (!mine(info)) return;
        PrintStatus("App Open ad loaded. Please background the app and return.");
        // The showing flag falls here and not on dismissal: the hidden handler requests a new ad,
        // and further shows stay blocked until that one has loaded.
        isShowingAppOpenAd = false;
        appOpenAd = info.unit;
        // Counted from the moment of loading; IsAppOpenAdAvailable refuses the ad from this time
        // on, even if the network still calls it ready.
        appOpenExpireTime = GetEngine().Date().UtcNow() + APPOPEN_TIMEOUT;
    });
    // No retry: after a failed load no app-open ad shows for the rest of the run.
    on.loadFailed.Add(this, [this, mine](const AdInfo& info, AdError error) {
        if (!mine(info)) return;
        appOpenLoadFailed = true;
        PrintStatus(std::string("app open ad failed to load an ad with error : ") + platform::AdErrorName(error));
    });
    on.hidden.Add(this, [this, mine](const AdInfo& info) {
        if (!mine(info)) return;
        PrintStatus("App Open ad dismissed.");
        CloseAppOpen();
        RequestAndLoadAppOpenAd();
    });
    // Ends the same way as a dismissal, so whoever waits for the closing handler is released even
    // though the ad did not appear.
    on.displayFailed.Add(this, [this, mine](const AdInfo& info, AdError error) {
        if (!mine(info)) return;
        PrintStatus(std::string("App Open ad failed to present with error: ") + platform::AdErrorName(error));
        CloseAppOpen();
        RequestAndLoadAppOpenAd();
    });
    on.displayed.Add(this, [this, mine](const AdInfo& info) {
        if (!mine(info)) return;
        Af(AnalyticsEventConst::af_openad_displayed);
        Af("af_appopen_displayed");
        PrintStatus("App Open ad opened.");
    });
    on.impression.Add(this, [this, mine](const AdInfo& info) {
        if (mine(info)) PrintStatus("App Open ad recorded an impression.");
    });
    on.revenuePaid.Add(this, [this, mine](const AdInfo& info) {
        if (mine(info)) PrintStatus(fmt::format("{0} (currency: {1}, value: {2}", "App Open ad received a paid event.", "USD", info.revenue));
    });
}
