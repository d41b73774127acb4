// GoogleAdsManager: this network's own interstitial, rewarded, banner and native
// ads and its inspector, offered beside the mediation wrapper. Nothing in the game
// takes this path; it is kept working so that it can be switched on.
#include "services/ads/google_ads_manager.h"

#include "engine/core/engine.h"
#include "platform/ad_network.h"
#include "platform/services.h"
#include "services/ads/house_ad_texts.h"

#include <fmt/format.h>

namespace {

// Null while no platform services are set. The Request methods test it before they subscribe. The
// Subscribe methods use the result untested, so they may be called only after such a test.
platform::AdNetwork* Network() {
    return platform::Services::HasCurrent() ? &platform::Services::Current().Ads() : nullptr;
}

// The house network pays one unnamed reward per video.
constexpr const char* kRewardType = "Reward";
constexpr int kRewardAmount = 1;

// The next unit of a list, turning back to the first after the last.
std::optional<std::string> NextUnit(const std::vector<std::string>& ids, int& index) {
    // The index always names the unit to hand out next. With three units and index 2, the third
    // unit is returned and the index goes to 0. A public index that was set out of range starts
    // again at the first unit, and an empty list gives no unit, which makes the callers return
    // without loading.
    if (ids.empty()) return std::nullopt;
    if (index < 0 || index >= static_cast<int>(ids.size())) index = 0;
    std::string unit = ids[static_cast<std::size_t>(index)];
    index = (index + 1) % static_cast<int>(ids.size());
    return unit;
}

}  // namespace

// Moves to the next unit of the list on each call, whether it comes from outside or from the
// handlers that reload after a close or a failed show. The unit is recorded before Load, so an
// answer that arrived during that call would already match in the handlers.
void GoogleAdsManager::RequestAndLoadInterstitialAd() {
    platform::AdNetwork* network = Network();
    std::optional<std::string> unit = NextUnit(InterstitialIds, interstitalIdIndex);
    if (!network || !unit) return;
    SubscribeFullScreen();
    DestroyInterstitialAd();
    interstitialAd = *unit;
    network->Load(platform::AdFormat::Interstitial, *unit);
}

// Works as the interstitial request does, with its own list and index. Assigning the new unit is
// what forgets the previous one.
void GoogleAdsManager::RequestAndLoadRewardedAd() {
    platform::AdNetwork* network = Network();
    std::optional<std::string> unit = NextUnit(RewardIds, rewardIdIndex);
    if (!network || !unit) return;
    SubscribeFullScreen();
    rewardedAd = *unit;
    network->Load(platform::AdFormat::Rewarded, *unit);
}

// A set interstitialAd means only that a load was asked for, since the unit is recorded at the
// request. Whether the ad has arrived is known to the network alone, so it is asked each time.
bool GoogleAdsManager::IsInterstitialAdReady() const {
    platform::AdNetwork* network = Network();
    return network && interstitialAd && network->IsReady(platform::AdFormat::Interstitial, *interstitialAd);
}

bool GoogleAdsManager::IsRewardedAdReady() const {
    platform::AdNetwork* network = Network();
    return network && rewardedAd && network->IsReady(platform::AdFormat::Rewarded, *rewardedAd);
}

void GoogleAdsManager::ShowInterstitialAd() {
    if (!IsInterstitialAdReady()) {
        PrintStatus("Interstitial ad is not ready yet.");
        return;
    }
    // The ready test has just proved that the network exists and that a unit is set, so both can
    // be used here without another test.
    Network()->Show(platform::AdFormat::Interstitial, *interstitialAd, "");
}

void GoogleAdsManager::ShowRewardedAd() {
    if (!IsRewardedAdReady()) {
        PrintStatus("Rewarded ad is not ready yet.");
        return;
    }
    Network()->Show(platform::AdFormat::Rewarded, *rewardedAd, "");
}

// The network has no way to drop a loaded full-screen ad: forgetting it is enough.
void GoogleAdsManager::DestroyInterstitialAd() { interstitialAd.reset(); }

// Shared by both formats: the format of the paid ad picks the placement name and the event that
// carries the data. Anything other than an interstitial is treated as a rewarded ad, so a further
// format would need its own case here.
void GoogleAdsManager::OnFullScreenPaid(const platform::AdInfo& info) {
    bool interstitial = info.format == platform::AdFormat::Interstitial;
    ImpressionData data;
    data.NetworkName = kNetworkName;
    data.AdUnitIdentifier = kNetworkName;
    data.Placement = interstitial ? "Interstitial" : "Reward";
    data.AdFormat = data.Placement;
    data.Revenue = info.revenue;
    data.CountryCode = "USD";  // the paid currency; house revenue is in dollars
    (interstitial ? OnInterstitalUserPaidRewardEvent : OnRewardUserPaidRewardEvent).Invoke(data);
}

// Runs on the first full-screen request of either format and adds the handlers for both. The flag
// keeps the many later requests, including the automatic reloads, from adding them again.
void GoogleAdsManager::SubscribeFullScreen() {
    if (fullScreenSubscribed_) return;
    fullScreenSubscribed_ = true;
    using platform::AdError;
    using platform::AdFormat;
    using platform::AdInfo;
    auto& inter = Network()->On(AdFormat::Interstitial);
    // Compares with interstitialAd at the time of the event, not of the subscription. One set of
    // handlers therefore serves every unit the list turns through, and ignores events for units
    // this manager is not holding.
    auto isInter = [this](const AdInfo& info) { return interstitialAd && info.unit == *interstitialAd; };
    inter.displayed.Add(this, [this, isInter](const AdInfo& info) {
        if (isInter(info)) OnInterstitalAdOpeningEvent.Invoke();
    });
    inter.hidden.Add(this, [this, isInter](const AdInfo& info) {
        if (!isInter(info)) return;
        // Listeners hear of the close while interstitialAd still names the closed ad. The reload
        // then moves on to the next unit, after which events of the closed one no longer match,
        // unless the list has just one unit.
        OnInterstitalAdClosedEvent.Invoke();
        RequestAndLoadInterstitialAd();
    });
    inter.displayFailed.Add(this, [this, isInter](const AdInfo& info, AdError error) {
        if (!isInter(info)) return;
        OnInterstitalAdFailedToShowEvent.Invoke(error);
        // A failed show uses up the ad as a close does: the error goes out first, then the next
        // unit is loaded, so listeners need not ask for a new ad themselves.
        RequestAndLoadInterstitialAd();
    });
    inter.revenuePaid.Add(this, [this, isInter](const AdInfo& info) {
        if (isInter(info)) OnFullScreenPaid(info);
    });

    auto& reward = Network()->On(AdFormat::Rewarded);
    auto isReward = [this](const AdInfo& info) { return rewardedAd && info.unit == *rewardedAd; };
    reward.displayed.Add(this, [this, isReward](const AdInfo& info) {
        if (isReward(info)) OnRewardAdOpeningEvent.Invoke();
    });
    reward.hidden.Add(this, [this, isReward](const AdInfo& info) {
        // The close event says nothing about whether the reward was earned; that comes through
        // rewardReceived below. A listener must not take a close as proof of a reward.
        if (!isReward(info)) return;
        OnRewardAdClosedEvent.Invoke();
        RequestAndLoadRewardedAd();
    });
    reward.displayFailed.Add(this, [this, isReward](const AdInfo& info, AdError error) {
        if (!isReward(info)) return;
        OnRewardAdFailedToShowEvent.Invoke(error);
        RequestAndLoadRewardedAd();
    });
    reward.revenuePaid.Add(this, [this, isReward](const AdInfo& info) {
        if (isReward(info)) OnFullScreenPaid(info);
    });
    // The reward itself is only logged on this path.
    reward.rewardReceived.Add(this, [this, isReward](const AdInfo& info) {
        if (isReward(info)) PrintStatus(fmt::format("ShowRewardedAd:: {0} : {1}", kRewardType, kRewardAmount));
    });
}

void GoogleAdsManager::RequestBannerAd(platform::BannerPosition position) {
    platform::AdNetwork* network = Network();
    if (!network) return;
    PrintStatus("Requesting Banner ad.");
    SubscribeBanner();
    // Has to come before bannerUnit_ is set: it destroys whatever unit the member names and then
    // empties it, so the other order would wipe out the new unit.
    DestroyBannerAd();
    platform::BannerLayout layout;
    layout.position = position;
    bannerUnit_ = kTestBannerUnit;
    network->CreateBanner(bannerUnit_, layout);
}

void GoogleAdsManager::DestroyBannerAd() {
    // An empty bannerUnit_ stands for no banner, so calling this twice, or before any request,
    // does nothing. The name is cleared even when the network is gone, which also makes the banner
    // handlers ignore later events.
    if (bannerUnit_.empty()) return;
    if (platform::AdNetwork* network = Network()) network->DestroyBanner(bannerUnit_);
    bannerUnit_.clear();
}

void GoogleAdsManager::SubscribeBanner() {
    if (bannerSubscribed_) return;
    bannerSubscribed_ = true;
    using platform::AdInfo;
    auto& on = Network()->On(platform::AdFormat::Banner);
    // The test for an empty name keeps an event without a unit from matching while no banner is
    // held.
    auto mine = [this](const AdInfo& info) { return !bannerUnit_.empty() && info.unit == bannerUnit_; };
    on.loaded.Add(this, [this, mine](const AdInfo& info) {
        if (mine(info)) PrintStatus("Banner ad loaded.");
    });
    on.loadFailed.Add(this, [this, mine](const AdInfo& info, platform::AdError error) {
        if (mine(info)) PrintStatus(std::string("Banner ad failed to load with error: ") + platform::AdErrorName(error));
    });
    // A banner's "opening" is its click taking the player away, its "closing" the return.
    on.clicked.Add(this, [this, mine](const AdInfo& info) {
        if (!mine(info)) return;
        PrintStatus("Banner ad opening.");
        PrintStatus("Banner ad closed.");
    });
}

void GoogleAdsManager::OpenAdInspector() {
    platform::AdNetwork* network = Network();
    if (!network) return;
    PrintStatus("Open ad Inspector.");
    // One callback serves both outcomes: an empty error text means the inspector opened, and any
    // other text is the reason it did not.
    network->OpenInspector({this, [this](const std::string& error) {
                                if (!error.empty())
                                    PrintStatus("ad Inspector failed to open with error: " + error);
                                else
                                    PrintStatus("Ad Inspector opened successfully.");
                            }});
}

void GoogleAdsManager::RequestNativeAd() {
    platform::AdNetwork* network = Network();
    if (!network) return;
    SubscribeNative();
    // Set before Load because the handlers compare each event with it. The fields of an earlier
    // native ad stay as they are until the answer comes.
    nativeUnit_ = UnitOf(config.NativeAdsId);
    network->Load(platform::AdFormat::Native, nativeUnit_);
}

void GoogleAdsManager::SubscribeNative() {
    if (nativeSubscribed_) return;
    nativeSubscribed_ = true;
    using platform::AdInfo;
    auto& on = Network()->On(platform::AdFormat::Native);
    on.loaded.Add(this, [this](const AdInfo& info) {
        if (info.unit != nativeUnit_) return;
        // A loaded event does not by itself fill the fields: the network is asked for the ad, and
        // if it hands none over, nativeAdLoaded is false and both texts are empty. The icon text
        // is also empty for an ad that comes without an icon.
        nativeAd = Network()->Native(nativeUnit_);
        nativeAdLoaded = nativeAd.has_value();
        nativeAdTexture2D = nativeAd && nativeAd->hasIcon ? HouseAdTexts::kNativeIcon : "";
        nativeAdHeadline = nativeAd ? HouseAdTexts::TipKey(nativeAd->tipIndex) : "";
    });
    on.loadFailed.Add(this, [this](const AdInfo& info, platform::AdError) {
        // A failure for the current unit clears all four fields together, so no headline or icon
        // is left beside a false nativeAdLoaded. An ad from an earlier request is dropped too.
        if (info.unit != nativeUnit_) return;
        nativeAdLoaded = false;
        nativeAd.reset();
        nativeAdTexture2D.clear();
        nativeAdHeadline.clear();
    });
}
