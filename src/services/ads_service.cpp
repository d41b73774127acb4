/*
 * Hands each ad outcome to the callback slot waiting for it, dropping the placement, reward and
 * error details.
 */
#include "services/ads_service.h"

#include <utility>

namespace {
// Takes the slot before the call, so a slot that sets itself again is kept.
void CallAndClear(engine::Callback<>& slot) {
    // The slot is already empty when the callback runs, so a repeated event calls nothing unless
    // the slot was filled again.
    engine::Callback<> taken = std::exchange(slot, engine::Callback<>{});
    if (taken) taken();
}
}  // namespace

void AdsService::VideoAdRewardedEvent(const std::string& placement, const std::string& reward, float amount) {
    (void)placement, (void)reward, (void)amount;
    // Only this slot is emptied; onRewardedClosed keeps waiting for the closing event.
    CallAndClear(onRewardedWatched);
}

void AdsService::VideoAdsClosedEvent() { CallAndClear(onRewardedClosed); }

void AdsService::VideoAdShowFailedEvent(const std::string& error) {
    (void)error;
    CallAndClear(onRewardedFailed);
}

void AdsService::OnAdShowFailed(const std::string& error) {
    (void)error;
    CallAndClear(onInterstitalFailCallback);
}

void AdsService::OnAdClosed() {
    if (onInterstitalSuccessCallback) onInterstitalSuccessCallback();
}
