/*
 * Fills the ServiceHooks slots with lambdas that forward to the analytics service and the advert
 * manager. Each lambda looks its service up when it is called, not when it is installed, so
 * installing needs no running engine. A call that finds no engine or no service does nothing.
 */
#include "app/service_hooks_wiring.h"

#include "engine/core/engine.h"
#include "offers/service_hooks.h"  // layering: the game's start installs the links the offers call
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_service.h"

#include <optional>
#include <variant>

namespace bladefin {
namespace {

// The services of the running engine; none outside a frame.
AnalyticService* Analytics() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    auto service = AnalyticService::Instance();
    return service ? service.Get() : nullptr;
}

AnalyticService::EventData ToEventData(const platform::AnalyticsParams& params) {
    AnalyticService::EventData data;
    // The visit wraps whichever type p.value holds in an AnalyticService::Value; order and
    // repeated names are kept.
    for (const platform::AnalyticsParam& p : params)
        data.emplace_back(p.name, std::visit([](const auto& v) { return AnalyticService::Value(v); }, p.value));
    return data;
}

}  // namespace

// The lambdas capture nothing, so calling this again just assigns equivalent ones.
void InstallServiceHooks() {
    ServiceHooks::LogEvent = [](const std::string& name, const platform::AnalyticsParams& params, int module) {
        // The module crosses the hook as a plain int and the cast does not check it, so callers
        // must pass a value of ANALYTIC_MODULE.
        if (auto* a = Analytics()) a->LogEvent(name, ToEventData(params), static_cast<ANALYTIC_MODULE>(module));
    };
    ServiceHooks::AppsFlyerLogEvent = [](const std::string& name) {
        // The hook carries only a name, so the optional second argument stays empty.
        if (auto* a = Analytics()) a->AppsFlyerLogEvent(name, std::nullopt);
    };
    ServiceHooks::UnlockMapEvent = [](const std::string& mapId) {
        if (auto* a = Analytics()) a->UnlockMapEvent(mapId);
    };
    ServiceHooks::Day0UserGetLevel = [](int level) {
        if (auto* a = Analytics()) a->Day0UserGetLevel(level);
    };
    ServiceHooks::PassLevelEvent = [](int level) {
        if (auto* a = Analytics()) a->PassLevelEvent(level);
    };
    ServiceHooks::BuyPack_ = [](const std::string& packId) {
        if (auto* a = Analytics()) a->BuyPack_(packId);
    };
    ServiceHooks::RemoveAdsDay = [] {
        if (auto* a = Analytics()) a->RemoveAdsDay();
    };
    ServiceHooks::TrackPaidUser7Days = [](const std::string& packId, double dayUserPlayed) {
        if (auto* a = Analytics()) a->TrackPaidUser7Days(packId, dayUserPlayed);
    };
    ServiceHooks::UnlockFish = [](const std::string& fishId) {
        if (auto* a = Analytics()) a->UnlockFish(fishId);
    };
    ServiceHooks::UnlockBlade = [](const std::string& bladeId) {
        if (auto* a = Analytics()) a->UnlockBlade(bladeId);
    };
    ServiceHooks::UnlockTrail = [](const std::string& trailId) {
        if (auto* a = Analytics()) a->UnlockTrail(trailId);
    };
    ServiceHooks::HideBannerAds = [] {
        // This hook does not go through Analytics(), so it needs its own engine check before
        // Instance().
        if (!engine::Engine::HasCurrent()) return;
        if (auto ads = AdsManager::Instance()) ads->HideBannerAds();
    };
}

}  // namespace bladefin
