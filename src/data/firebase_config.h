/*
 * Gathers the remote settings in one record whose field types, remote keys and defaults come from
 * a single list. ENGINE_FIELDS expands that list, and the longer defaults in it are calls to the
 * static functions at the end of the struct. A reader such as FirebaseManager::ParseConfigText
 * builds the record with these defaults first and then reads the JSON text over it. If the read
 * fails it returns a newly built record, so one value of the wrong type brings back the defaults
 * of every field.
 */
#pragma once
// The typed remote configuration: balancing values, A/B switches, thresholds and
// service settings. The field names are the remote keys and the constructor holds
// the defaults that apply whenever the remote text is missing, empty or unreadable.
// Nested records are optional: a remote null leaves them absent.
#include "data/firebase_config_records.h"
#include "engine/core/fields.h"

#include <optional>
#include <string>
#include <vector>

// An optional record must be tested before use. ChristmasEventConfig, LuckyDrawConfig and
// WaitingItemConfig start absent because they are given no default, and a remote null can clear
// the ones that do have a default, such as offerInfo.
struct FirebaseConfig {
// Each entry is type, name, default. The name doubles as the remote key, so renaming a field cuts
// it off from its remote value. An entry must not contain a bare comma outside parentheses, since
// the preprocessor would split it there: a braced list cannot be a default, but a call like
// DefaultOfferInfo() can. Types are written with :: because several fields, XmasConfig among them,
// bear the name of their type. Every line but the last needs its closing backslash.
#define FIREBASE_CONFIG_FIELDS(F)                                                           \
    F(bool, AB_Revive, true)                                                                \
    F(bool, AB_Offer, false)                                                                \
    F(bool, AB_ZoomCamera2, true)                                                           \
    F(float, AB_ZoomCamera2_Value, 0.43f)                                                   \
    F(float, AB_ZoomCamera2_Delay, 5.0f)                                                    \
    F(float, AB_ZoomCamera2_Time, 5.0f)                                                     \
    F(bool, AB_Matching, false)                                                             \
    F(bool, AB_PvP2, false)                                                                 \
    F(bool, AB_ShowAdsBackHome, false)                                                      \
    F(bool, AB_SortShop, true)                                                              \
    F(std::vector<std::string>, AB_SortShopValue, DefaultSortShopValue())                   \
    F(bool, AB_MultibleVideoUnlockAD, true)                                                 \
    F(bool, AB_OfflineOffer, true)                                                          \
    F(bool, AB_EnableBannerAdsGameplay, true)                                               \
    F(bool, AB_BannerAdsGameplayIsTop, true)                                                \
    F(std::optional<::UpdateVersionConfig>, UpdateVersion, DefaultUpdateVersion())          \
    F(bool, IsReviewing, false)                                                             \
    F(int, AdsInterval, 20)                                                                 \
    F(int, AdsFirstShow, 2)                                                                 \
    F(bool, EnableUMP, true)                                                                \
    F(std::string, AppId)                                                                   \
    F(bool, EnableRating, false)                                                            \
    F(bool, IsDiRectRating, true)                                                           \
    F(bool, IsEnableRestorePack, true)                                                      \
    F(bool, IsEnableFacebookLogin, false)                                                   \
    F(std::optional<::OfferInfo>, offerInfo, DefaultOfferInfo())                            \
    F(std::optional<::SessionTutorial>, sessionTutorial, DefaultSessionTutorial())          \
    F(int, config_max_day_send_revenue, 10)                                                 \
    F(int, min_value_revenue, 1)                                                            \
    F(std::vector<std::string>, ListIAPActive, DefaultListIAPActive())                      \
    F(int, LimitMiniFishEndlessMode, 12)                                                    \
    F(bool, IsLoginFacebookWithFriend, false)                                               \
    F(int, MaxLeaderboardRecoreds, 1000)                                                    \
    F(int, MaxLeaderboardUserShowed, 50)                                                    \
    F(int, LeaderboardTimeFetch, 180)                                                       \
    F(int, DiscountHelloChristmas, 10)                                                      \
    F(std::vector<SkillEventData>, MapSkillEventData, DefaultMapSkillEventData())           \
    F(std::optional<::InstantUnlockConfig>, InstantUnlockConfig, DefaultInstantUnlock())    \
    F(std::optional<::MidAutumnConfig>, MidAutumnConfig, DefaultMidAutumn())                \
    F(std::optional<::XmasConfig>, XmasConfig, DefaultXmas())                               \
    F(std::optional<::ChristmasEventConfig>, ChristmasEventConfig, )                        \
    F(std::vector<EventRoadSeason>, EventRoads, )                                           \
    F(std::optional<::LuckyDrawConfig>, LuckyDrawConfig, )                                  \
    F(std::optional<::WaitingItemConfig>, WaitingItemConfig, )                              \
    F(std::optional<::GoogleMobileAdsData>, GoogleMobileAdsData, DefaultGoogleMobileAds())  \
    F(std::optional<::ODEEOAudioAds>, ODEEOAudioAds, DefaultAudioAds())
    // The list macro has to be still defined here, so this line must stay above the #undef.
    ENGINE_FIELDS(FirebaseConfig, FIREBASE_CONFIG_FIELDS)
#undef FIREBASE_CONFIG_FIELDS

    // The shop's restore button stays hidden.
    bool EnableRestorePack() const { return false; }

    // The default functions are static because they are called while the record is still being
    // built and must not depend on its other fields.
    static std::vector<std::string> DefaultSortShopValue();
    static ::UpdateVersionConfig DefaultUpdateVersion();
    static ::OfferInfo DefaultOfferInfo();
    static ::SessionTutorial DefaultSessionTutorial();
    // Gives full store ids with their prefix, so entries of a remote ListIAPActive have to be full
    // ids too if they are to match these.
    static std::vector<std::string> DefaultListIAPActive();
    static std::vector<SkillEventData> DefaultMapSkillEventData();
    // Leaves the item list empty and sets both numbers to 3; the record's own constructor would
    // give 0 for each.
    static ::InstantUnlockConfig DefaultInstantUnlock();
    static ::MidAutumnConfig DefaultMidAutumn();
    // Leaves both season ends empty, which for this pass means on all year, and sets levelShow to
    // 4.
    static ::XmasConfig DefaultXmas();
    static ::GoogleMobileAdsData DefaultGoogleMobileAds();
    static ::ODEEOAudioAds DefaultAudioAds();
};
