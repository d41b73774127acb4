// AnalyticService: shop, unlocks, the progression road, packs and no-ads.
#include "services/analytics/analytic_service.h"

#include "framework/names/tracking_name.h"

#include <fmt/format.h>

#include <array>

// Sends the events for the shop, unlocks, progression, packs and no-ads purchases. Ids and levels
// are mostly joined into the event name, so each item is counted as its own event. WholeDaysPlayed
// decides on the day-0 copies, the extra map event and the no-ads range, and PackName shortens
// store ids for the pack events. Nothing is remembered between calls, so repeats are sent again.
void AnalyticService::OnClickedShopBtn() { Firebase(TrackingName::shop_button_click); }
void AnalyticService::OnClickedShopSub_Fish() { Firebase(TrackingName::shop_sub_fish_click); }
void AnalyticService::OnClickedShopSub_Horn() { Firebase(TrackingName::shop_sub_horn_click); }
void AnalyticService::OnClickedShopSub_Trail() { Firebase(TrackingName::shop_sub_trail_click); }
void AnalyticService::UnlockFish(const std::string& fishId) { Firebase(TrackingName::unlock_fish_ + fishId); }
void AnalyticService::UnlockBlade(const std::string& bladeId) { Firebase(TrackingName::unlock_blade_ + bladeId); }
void AnalyticService::UnlockTrail(const std::string& trailId) { Firebase(TrackingName::unlock_trail_ + trailId); }
void AnalyticService::UnlockItemByDiamond() { Firebase(TrackingName::unlock_items_by_diamond); }

// Puts the progress into the name: type 1, id 12, count 2 of 5 gives the Unlock_Ads text followed
// by (2/5)blade_12.
void AnalyticService::UnlockVideoAds(int type, const std::optional<std::string>& typeId, int count,
                                     int valueReuireUnlock) {
    // The type is an index into this list, so the order is fixed: 0 fish, 1 blade, 2 trail. A new
    // kind goes at the end.
    static constexpr std::array<const char*, 3> kinds = {"fish", "blade", "trail"};
    // A missing or empty id, or a type outside 0 to 2, sends nothing. The test must come first,
    // since the line below dereferences the id and indexes the list unchecked.
    if (!typeId || typeId->empty() || type < 0 || type >= static_cast<int>(kinds.size())) return;
    Firebase(fmt::format("{0}({1}/{2}){3}_{4}", TrackingName::Unlock_Ads, count, valueReuireUnlock, kinds[type], *typeId));
}

void AnalyticService::ShowPopUpUnlockProgression(const std::string& type, const std::string& nameItem) {
    Firebase(TrackingName::Show_popup_ + type + "_" + nameItem);
}

// Only the listed ids are reported, compared exactly and with case; another id returns without an
// event. A new map has to be added to the list to be tracked.
void AnalyticService::UnlockMapEvent(const std::string& currentIDProgression) {
    static constexpr std::array<const char*, 6> maps = {"atlantic", "xmas", "endless", "halloween", "dreamtowers",
                                                        "lostsector"};
    bool known = false;
    for (const char* id : maps) known = known || currentIDProgression == id;
    if (!known) return;
    // Read once, so the day parameter and the day in the second name agree.
    int days = WholeDaysPlayed();
    LogEvent("Unlock_map_" + currentIDProgression, EventData{{"day", Value(static_cast<double>(days))}},
             ANALYTIC_MODULE::FIREBASE);
    // Days 0 to 3 get an extra event with the day in its name: xmas on day 2 also sends
    // unlock_map_xmas_d2. From day 4 on only the event above goes out.
    if (days < 4) Firebase(fmt::format("unlock_map_{}_d{}", currentIDProgression, days));
}

void AnalyticService::Day0UserGetLevel(int level) {
    if (WholeDaysPlayed() == 0) Firebase(fmt::format("{}{}", TrackingName::d0_level_, level));
}
void AnalyticService::PassLevelEvent(int level) { Firebase(fmt::format("{}{}", TrackingName::pass_level_, level)); }
void AnalyticService::UpgradeBlade() { Firebase(TrackingName::Upgrade_Blade); }
void AnalyticService::UnlockWaitingByAds() {
    // The day-0 copy comes in addition to the plain event, so the plain name counts every unlock.
    // Starting from a std::string lets the plus sign join the two texts.
    if (WholeDaysPlayed() == 0) Firebase(std::string("d0_") + TrackingName::Unlock_waiting_item_by_ads);
    Firebase(TrackingName::Unlock_waiting_item_by_ads);
}
void AnalyticService::UnlockWaitingByDiamond() {
    if (WholeDaysPlayed() == 0) Firebase(std::string("d0_") + TrackingName::Unlock_waiting_item_by_diamond);
    Firebase(TrackingName::Unlock_waiting_item_by_diamond);
}
void AnalyticService::SlotUnlock() {
    Firebase(TrackingName::Unlock_Items);
    if (WholeDaysPlayed() == 0) Firebase(std::string("d0_") + TrackingName::Unlock_Items);
}
void AnalyticService::FullSlot() { Firebase(TrackingName::Full_Slot); }
void AnalyticService::FullSlotWait() { Firebase(TrackingName::Full_Slot_Wait); }
void AnalyticService::DiamondToCoin() { Firebase(TrackingName::diamond_to_coin); }

// Keeps what follows the last dot: a.b.starter becomes starter. An id without a dot is returned
// whole, and one ending in a dot gives an empty name.
std::string AnalyticService::PackName(const std::string& packID) {
    auto dot = packID.rfind('.');
    return dot == std::string::npos ? packID : packID.substr(dot + 1);
}

void AnalyticService::ImpressionPack(const std::string& packID) { Firebase(TrackingName::impression_pack_ + PackName(packID)); }
void AnalyticService::ClickPopupPpack(const std::string& packID) {
    Firebase(TrackingName::click_popup_pack_ + PackName(packID));
}
// Purchases and restores go through FirebaseAppsflyer, while pack impressions and popup clicks use
// Firebase alone.
void AnalyticService::BuyPack_(const std::string& packID) { FirebaseAppsflyer(TrackingName::buy_pack_ + PackName(packID)); }
void AnalyticService::RestorePack_(const std::string& packID) {
    FirebaseAppsflyer(TrackingName::restore_pack_ + PackName(packID));
}
// The day comes from the caller and is sent as given; no seven-day limit is tested here.
void AnalyticService::TrackPaidUser7Days(const std::string& packId, double dayUserPlayed) {
    LogEvent(TrackingName::paid_user_7days,
             EventData{{"day", Value(dayUserPlayed)}, {"name", Value(PackName(packId))}}, ANALYTIC_MODULE::FIREBASE);
}

// Days 0 to 3 each have their own name, days 4 to 9 share one, and day 10 onwards shares the last:
// day 2 ends in 2, day 7 falls in the middle range. The second test relies on the first having
// taken everything below 4.
void AnalyticService::RemoveAdsDay() {
    int days = WholeDaysPlayed();
    if (days < 4)
        FirebaseAppsflyer(fmt::format("{}{}", TrackingName::remove_ad_d, days));
    else if (days < 10)
        FirebaseAppsflyer(TrackingName::remove_ad_d4_d9);
    else
        FirebaseAppsflyer(TrackingName::remove_ad_more_than_d9);
}
void AnalyticService::RemoveAdsHome() { FirebaseAppsflyer(TrackingName::buy_remove_ad_home); }
void AnalyticService::RemoveAdsEndgame() { FirebaseAppsflyer(TrackingName::buy_remove_ad_endgame); }
void AnalyticService::RemoveAdsPack() { FirebaseAppsflyer(TrackingName::buy_remove_ad_from_pack); }
// The day is supplied by the caller here, not read from WholeDaysPlayed as in RemoveAdsDay.
void AnalyticService::BuyBoosterPack(int day) { FirebaseAppsflyer(fmt::format("{}{}", TrackingName::Buy_boosterpack_day_, day)); }
void AnalyticService::ConvertPaidUser() { Firebase(TrackingName::conversion_to_paid_user); }
// Impression, click and success each append the same id, so the steps of one offer can be matched
// by the end of their names.
void AnalyticService::InstantBuyImpression(const std::string& id) { Firebase(TrackingName::instantbuy_impression_ + id); }
void AnalyticService::InstantBuyClick(const std::string& id) { Firebase(TrackingName::instantbuy_click_ + id); }
void AnalyticService::InstantBuySuccessed(const std::string& id) { Firebase(TrackingName::instantbuy_successed_ + id); }
void AnalyticService::ClickReroll() { Firebase(TrackingName::instantbuy_reroll); }
void AnalyticService::ClickReviveCharmTrial() { Firebase(TrackingName::Revive_charm_try); }
void AnalyticService::DieInMatchTrialReviveCharm() { Firebase(TrackingName::Die_In_Revivecharm_Tutorial); }
