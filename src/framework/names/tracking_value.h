/*
 * Gives the values sent with analytics events one spelling, so that the same source is counted
 * under one text wherever it is sent. Changing a text splits its figures between the old value and
 * the new.
 */
#pragma once
// Parameter values of analytics events, mostly the reward sources of rewarded videos.
namespace TrackingValue {

inline constexpr const char* Double_Prize = "Double_Prize";
inline constexpr const char* Revive = "Revive";
inline constexpr const char* Timeout = "Timeout";
inline constexpr const char* Luckydraw = "Luckydraw";
inline constexpr const char* Unlock_Item_Waiting = "Unlock_Item_Waiting";
inline constexpr const char* dailyReward = "dailyReward";
inline constexpr const char* Unlock_Fish = "Unlock_Fish";
inline constexpr const char* Unlock_Blade = "Unlock_Blade";
inline constexpr const char* Unlock_Ocean = "Unlock_Ocean";
inline constexpr const char* Unlock_Trail = "Unlock_Trail";
inline constexpr const char* MiniGame_Skip = "MiniGame_Skip";
inline constexpr const char* MiniGame_Unlock = "MiniGame_Unlock";
// The three trial values have an underscore before "Trial" that their constants lack; the other
// constants here match their texts exactly.
inline constexpr const char* VurozurazTrial = "Vurozuraz_Trial";
inline constexpr const char* DragonBladeTrial = "DragonBlade_Trial";
inline constexpr const char* LegendWeaponTrial = "LegendWeapon_Trial";
inline constexpr const char* BuffSnowBall = "BuffSnowBall";
inline constexpr const char* UpgradeBlade = "UpgradeBlade";
// The same text as TrackingParam::day, but meant as a value, not as a parameter's name.
inline constexpr const char* day = "day";
inline constexpr const char* Plus_Energy_By_AD = "Plus_Energy_By_AD";
inline constexpr const char* Host = "Host";
inline constexpr const char* Invited = "Invited";

}  // namespace TrackingValue
