// AnalyticService: seasonal passes and mini games.
#include "services/analytics/analytic_service.h"

#include "framework/names/tracking_name.h"

#include <fmt/format.h>

// Builds and sends the event names of the seasonal passes and mini games, mostly by joining a
// constant with a level, item or game name. Nothing is stored, so a repeated call sends again.
// Only the two Day0UserGetLevel methods test a condition, the number of whole days played;
// elsewhere the caller decides when an event applies. The Xmas and MidAutumn methods send through
// Firebase, while the battle pass, energy, Christmas ticket and mini game methods use
// FirebaseAppsflyer.
void AnalyticService::Day0UserGetLevelXmas(int level) {
    if (WholeDaysPlayed() == 0) Firebase(fmt::format("{}{}", TrackingName::D0_CMP_pass_lv_, level));
}
// Does not look at the day count, so it does not replace the day-0 event above; a caller that
// wants both has to call both.
void AnalyticService::PassLevelXmas(int level) { Firebase(fmt::format("{}{}", TrackingName::CMP_pass_lv_, level)); }
void AnalyticService::ClaimRewardXmas(const std::string& item) { Firebase(TrackingName::CMP_claim_ + item); }
// The show and buy events carry no parameters, so the regular, discount and top offers are told
// apart by name alone.
void AnalyticService::ShowTicketXmas() { Firebase(TrackingName::CMP_SHOW_PREMIUM); }
void AnalyticService::ShowTicketDiscountXmas() { Firebase(TrackingName::CMP_SHOW_DISCOUNT_PREMIUM); }
void AnalyticService::ShowTicketVipXmas() { Firebase(TrackingName::CMP_SHOW_S_PREMIUM); }
void AnalyticService::BuyTicketXmas() { Firebase(TrackingName::CMP_BUY_PREMIUM); }
void AnalyticService::BuyTicketXmasDiscount() { Firebase(TrackingName::CMP_BUY_PREMIUM_DISCOUNT); }
void AnalyticService::BuyTicketXmasSuper() { Firebase(TrackingName::CMP_BUY_SUPER_PREMIUM); }
// From here to OutOfEnergy the events go through FirebaseAppsflyer, unlike the Xmas events above.
void AnalyticService::HomeClickBp() { FirebaseAppsflyer(TrackingName::bp_click_home); }
void AnalyticService::EndGameBp() { FirebaseAppsflyer(TrackingName::bp_click_endgame); }
void AnalyticService::PopUpChristmasTicket() { FirebaseAppsflyer(TrackingName::bp_click_ticket); }
void AnalyticService::ClaimBattlePassLv(int lv) { FirebaseAppsflyer(fmt::format("{}{}", TrackingName::bp_claim_lv_, lv)); }
void AnalyticService::WatchAdsEnergy() { FirebaseAppsflyer(TrackingName::watch_ads_energy); }
void AnalyticService::PassLevelPB(int level) { FirebaseAppsflyer(fmt::format("{}{}", TrackingName::bp_level_, level)); }
void AnalyticService::BuyChristmasTicket(int level) {
    FirebaseAppsflyer(fmt::format("{}{}", TrackingName::Buy_Christmasticket_level_, level));
}
// The day is not tested here, unlike in Day0UserGetLevelXmas, so the caller must make sure that
// day 0 applies.
void AnalyticService::D0BattlePassLv(int lv) { FirebaseAppsflyer(fmt::format("{}{}", TrackingName::d0_bp_level_x, lv)); }
// The name puts the day before the level, the reverse of the arguments: level 12 on day 3 gives
// the prefix followed by day_3_lv_12.
void AnalyticService::OutOfEnergy(int lv, int day) {
    FirebaseAppsflyer(fmt::format("{}day_{}_lv_{}", TrackingName::out_of_energy_, day, lv));
}
// Sends nothing once a whole day has been played; PassLevelMidAutumn covers the level regardless
// of the day.
void AnalyticService::Day0UserGetLevelMidAutumn(int level) {
    if (WholeDaysPlayed() == 0) Firebase(fmt::format("{}{}", TrackingName::D0_MAF_bp_pass_lv_, level));
}
void AnalyticService::PassLevelMidAutumn(int level) { Firebase(fmt::format("{}{}", TrackingName::MAF_bp_pass_lv_, level)); }
void AnalyticService::LevelClaimRewardMidAutumn(int level) {
    Firebase(fmt::format("{}{}", TrackingName::MAF_bp_claim_lv_, level));
}
void AnalyticService::ClickBuyAtBattlePassMidAutumn() { Firebase(TrackingName::Impression_bp_Premeium); }
void AnalyticService::ClickBuyTicketPopupMidAutumn() { Firebase(TrackingName::MAF_bp_Premium_click); }
void AnalyticService::BuyTicketMidAutumn() { Firebase(TrackingName::Buy_bp_premium); }
void AnalyticService::ClickBannerHomeMidAutumn() { Firebase(TrackingName::MAF_bp_click_home); }
void AnalyticService::ClickIconEndgameMidAutumn() { Firebase(TrackingName::MAF_bp_click_endgame); }

// Here the constant is a suffix: the mini game's name comes first, so each game gets its own set
// of skip, replay and complete events. No separator is added in between.
void AnalyticService::SkipMiniGame(const std::string& minigameName) {
    FirebaseAppsflyer(minigameName + TrackingName::Skip_minigame);
}
void AnalyticService::ReplayMiniGame(const std::string& minigameName) {
    FirebaseAppsflyer(minigameName + TrackingName::Replay_minigame);
}
void AnalyticService::CompleteMiniGame(const std::string& minigameName) {
    FirebaseAppsflyer(minigameName + TrackingName::Complete_minigame);
}
// The constant sits between the game and the item, so each pair of the two forms its own event
// name.
void AnalyticService::UnLockItemMingame(const std::string& minigameName, const std::string& itemName) {
    FirebaseAppsflyer(minigameName + TrackingName::Unlock_Item_Minigame + itemName);
}
