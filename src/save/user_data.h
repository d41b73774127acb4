/*
 * Turns one field list into the members of a record and the keys of its JSON text, so the two
 * cannot drift apart. A record is born in one of two ways: the default constructor ends in
 * SetDefault, while LoadData in the base builds it through the BlankRecord constructor and lets
 * ReadZeroed fill it. On the way out SaveData writes the text from ToJSonString into the
 * preference store. The fields carry no checks of their own, so limits such as a balance never
 * below zero are kept by the code that changes them.
 */
#pragma once
// The saved document: the player's whole progress in one record, kept as one JSON
// text under "USER_DATA_PREF". Every part of the game reads and changes its fields
// directly and asks the user data service to save. The field list below is also
// the key order of the stored text.
//
// Only a fresh document runs the defaults (the constructor and SetDefault); a
// document read from the store starts from zero values and takes the keys present.
#include "engine/core/fields.h"
#include "engine/serial/read_result.h"
#include "save/map_relic_data.h"
#include "save/mid_autumn_event_info.h"
#include "save/progression_user.h"
#include "save/user_data_base.h"
#include "save/waiting_item_info.h"
#include "save/xmas_event_info.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// clang-format off
#define USER_DATA_FIELDS(F) \
    F(int, Level, 0)                                          \
    F(int, LoseMatch, 0)                                      \
    F(int, WinMatch, 0)                                       \
    F(int, BladeLevel, 1)                                     \
    F(std::vector<std::string>, TutorialFishPlayedList, )     \
    F(std::string, PlayerName, )                              \
    F(std::string, FishIdSelected, )                          \
    F(std::string, BladeIdSelected, )                         \
    F(std::string, TrailIdSelected, )                         \
    F(std::string, MapIdSelected, )                           \
    F(bool, IsActiveMapOcean, false)                          \
    F(bool, IsActiveOnline, false)                            \
    F(bool, EnableMusic, false)                               \
    F(bool, EnableSound, false)                               \
    F(bool, EnableHaptic, false)                              \
    F(bool, EnableDynamicController, false)                   \
    F(bool, EnableDynamicBooster, false)                      \
    F(bool, EnableSwapControllerBooster, false)               \
    F(bool, IsShowPopup, false)                               \
    F(bool, isShowPopupOneTime, false)                        \
    F(bool, isGetDailyCoin, false)                            \
    F(bool, isClickIconIAPTutorial, false)                    \
    F(bool, isShowShopIAP, false)                             \
    F(bool, isSetDailyCoinTime, false)                        \
    F(bool, isShowPopupReviveCharm, false)                    \
    F(bool, isUpLevelInGameTestRevive, false)                 \
    F(bool, isWatchingAds, false)                             \
    F(std::string, cur_FishIdSelected, )                      \
    F(bool, isEnableTrialVurozuraz, false)                    \
    F(bool, isFinishTrialVurozuraz, false)                    \
    F(bool, isShowPopupVurozurazOffer, false)                 \
    F(bool, isEnableTrialDragonBlade, false)                  \
    F(bool, isPayUser, false)                                 \
    F(int, EventBossAppearLucky, 0)                           \
    F(std::vector<int>, listPopupShowed, )                    \
    F(std::vector<std::string>, listFishUnlocked, )           \
    F(std::vector<std::string>, listFishPassProgression, )    \
    F(std::vector<std::string>, listBladeUnlocked, )          \
    F(std::vector<std::string>, listBladePassProgression, )   \
    F(std::vector<std::string>, listMapUnlocked, )            \
    F(std::vector<std::string>, listMapPassProgression, )     \
    F(std::vector<std::string>, listTrailUnlocked, )          \
    F(std::vector<std::string>, listTrailPassProgression, )   \
    F(std::vector<std::string>, listMiniGameComplete, )       \
    F(std::vector<std::string>, listMinigamePassProgression, )\
    F(std::vector<std::string>, listItemChristmasUnlocked, )  \
    F(std::string, CurrentIDProgression, )                    \
    F(std::string, CurrentTypeProgression, )                  \
    F(int, CurrentIndexProgression, 0)                        \
    F(int, CurrentCoinPlusProgression, 0)                     \
    F(int, CurrentCoinProgression, 0)                         \
    F(int, CurrentFragmentProgression, 0)                     \
    F(int, TargetFragmentProgression, 0)                      \
    F(int, LastFragmentProgression, 0)                        \
    F(bool, IsFillterProgression, false)                      \
    F(int, CurrentLvChrismasEventProgression, 0)              \
    F(int, CurrentHeadChrismasProgression, 0)                 \
    F(int, CountHeadAdd, 0)                                   \
    F(int, CurrentEnergy, 0)                                  \
    F(int, MaxEnergy, 0)                                      \
    F(int, EnergyLeft, 0)                                     \
    F(bool, IsUpdate, true)                                   \
    F(bool, CanMinusEnergy, false)                            \
    F(bool, CanStartRecovery, false)                          \
    F(bool, IsRecovering, false)                              \
    F(std::string, TimeStartRecovery, )                       \
    F(ProgressionUser, ListCurrentProgressionData, )          \
    F(std::vector<std::string>, listEndlessMiniFish, )        \
    F(int, levelEndless, 0)                                   \
    F(bool, isFinishEndless, false)                           \
    F(float, pointEndless, 0)                                 \
    F(int, reviveInEndless, 0)                                \
    F(bool, isPlayingEndless, false)                          \
    F(bool, isFireEventEndless, false)                        \
    F(float, pointHighestEndless, 0)                          \
    F(std::int64_t, timestampHighestEndless, 0)               \
    F(int, weekCurrentEndless, 0)                             \
    F(bool, IsUnlockIAP, true)                                \
    F(bool, IsConvertedOldData, false)                        \
    F(bool, IsNoAds, false)                                   \
    F(bool, isClosePopupNoAds, false)                         \
    F(bool, isShowNewLegend, false)                           \
    F(bool, isShowTrialReviveCharm, false)                    \
    F(bool, isGetRevideCharm, false)                          \
    F(std::vector<std::string>, listIAPPurchared, )           \
    F(int, GameCountBetweenLevelProgress, 0)                  \
    F(std::string, UID, )                                     \
    F(std::string, UName, )                                   \
    F(std::string, LocaleId, )                                \
    F(int, CoinBalance, 0)                                    \
    F(int, LastCoinAdd, 0)                                    \
    F(int, DiamondBalance, 0)                                 \
    F(int, LastDiamondAdd, 0)                                 \
    F(bool, IsBuyXmasTicket, false)                           \
    F(bool, IsBuyOfferBossterPack, false)                     \
    F(std::string, DayBoosterExpire, )                        \
    F(std::string, CurMiniGame, )                             \
    F(int, CurrMiniGameLevel, 0)                              \
    F(bool, isFirstWin, false)                                \
    F(bool, isShowOfferNewbie, false)                         \
    F(bool, isLoseBefore15s, false)                           \
    F(bool, isNeedSpawnMartBot, false)                        \
    F(bool, isStartComboWin, false)                           \
    F(bool, isEndCombowin, false)                             \
    F(float, nextDay, -1)                                     \
    F(float, dayShowMegaPack, -1)                             \
    F(MapRelicData, Relic, )                                  \
    F(MidAutumnEventInfo, midAutumn, )                        \
    F(XmasEventInfo, xmas, )                                  \
    F(WaitingItemInfo, waitingItemInfo, )                     \
    F(std::vector<WaitingItemInfo>, lishItemWaitingInfo, )    \
    F(bool, isNoSlot, false)                                  \
    F(bool, isShowedTutorialItemWaiting, false)               \
    F(bool, isShowedTutorialTrySkin, false)                   
// clang-format on

class UserData : public GFramework::GameData::UserDataBase<UserData> {
public:
    // Each entry gives a type, a name and a start value, left empty where the type's own empty
    // state will do. The start values last in a fresh document only: ReadZeroed wipes them before
    // it reads, so nextDay is -1 in a new document but 0 when a stored text lacks the key, and
    // IsUnlockIAP is true in the one and false in the other. A field added later therefore has to
    // work with zero in older saves. Renaming one loses its stored value, since the old key no
    // longer matches, so spellings such as listIAPPurchared have to stay.
    ENGINE_FIELDS(UserData, USER_DATA_FIELDS)

    // A fresh document: the field initialisers, then SetDefault.
    UserData();
    // A document about to be read: no defaults, no install id drawn.
    explicit UserData(BlankRecord) {}

    // The defaults of a fresh document: level, name, the first content ids, the
    // settings, energy, a new install id, the default language, and every list empty.
    void SetDefault();

    // Returns the text without touching the preference store; SaveData is the call that stores it.
    // Its partner FromJson works on this object, whereas the static FromJSonString in the base
    // makes a new one. Take a document with Level 7 and CoinBalance 300, and a text holding only
    // CoinBalance 50: FromJson leaves Level at 7 and sets the balance to 50, while FromJSonString
    // returns a record with Level 0 and balance 50. A partial text therefore belongs with
    // FromJson. Ranges are not checked here, so a negative balance comes through as written; the
    // service's AfterLoad is what turns it into zero.
    std::string ToJson() const { return ToJSonString(); }
    // Overwrites the fields present in the text; the others keep their values.
    engine::serial::ReadResult FromJson(std::string_view json);

    // Appends the id only when a scan of TutorialFishPlayedList finds no equal one, so the list
    // keeps the order of first plays: adding a, b and a again leaves a, b. The comparison is
    // exact, so ids that differ in case count as two, and an empty id is stored like any other.
    // Code that pushes onto the list directly skips this test and can leave duplicates. Only the
    // record in memory changes, so the id is lost at exit unless a save follows. SetDefault
    // empties the list, after which a fish can be added anew.
    void AddFishIdPlayed(const std::string& fishAssetId);
};
