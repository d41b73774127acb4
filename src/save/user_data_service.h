#pragma once
// The game's user data service: owns the saved document (UserData) and offers the
// operations that change ownership of items, road reach, currencies, identity and
// selection, and the values kept beside the document under keys of their own
// (the played-match count, the day counters, the daily-coin date, the fish
// offered). Other code reads `userData`; every change goes through an operation
// here, which marks the document dirty (on disk within a second) or, for a grant
// or a charge of a coin, diamond, item, ticket or pass level, saves it to disk
// before it returns. Callers announce balance changes on the message bus.
#include "data/content_enums.h"
#include "data/map_event.h"
#include "engine/core/clock.h"
#include "save/progression_user_info.h"
#include "save/user_data.h"
#include "save/user_data_service_base.h"
#include "services/user_point.h"  // layering: the leaderboard's record of the player

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class WebCommunication;
}

// The main road's current step, as the road places the player on a node.
struct MainRoadStep {
    int index = 0;
    std::string id;
    std::string type;
    int coinPlus = 0;
    int coin = 0;
    int fragments = 0;
    int target = 0;
    bool filtered = false;
};

class UserDataService : public UserDataServiceBase<UserDataService, UserData> {
public:
    GFRAMEWORK_TYPE_NAME(UserDataService)

    bool GamePlayIsPlaying() const override;
    // A balance stored below zero reads as zero.
    void AfterLoad() override { ReadNegativeBalancesAsZero(); }

    // Ownership (each unlock forces a save)
    void UnlockFish(const std::string& id, bool isFull);
    void UnlockBlade(const std::string& id, bool isFull);
    void UnlockTrail(const std::string& id, bool isFull);
    bool IsFishUnlocked(const std::string& id) const;
    bool IsBladeUnlocked(const std::string& id) const;
    bool IsTrailUnlocked(const std::string& id) const;

    // Road reach (a save only when something was added)
    void PassProgressFish(const std::string& id);
    void PassProgressBlade(const std::string& id);
    void PassProgressTrail(const std::string& id);
    void PassProgressMap(const std::string& id);
    void PassProgressMinigame(const std::string& id);
    bool IsFishPassProgresison(const std::string& id) const;
    bool IsBladePassProgression(const std::string& id) const;
    bool IsTrailPassProgression(const std::string& id) const;
    bool IsMapPassProgression(const std::string& id) const;
    bool IsMiniGamePassProgression(const std::string& id) const;

    void UnlockMap(const std::string& id);
    bool IsMapUnlocked(const std::string& id) const;
    bool isChristmasMapUnlock() const;
    void CompleteMiniGame(const std::string& id);
    bool IsMiniGameComplete(const std::string& id) const;
    void UnlockItemChristmas(const std::string& id);
    bool isItemUnlock(const std::string& id) const;
    bool IsItemPassProgression(int itemLv) const;
    void PopUpShowed(int index);
    bool IsPopUpShowed(int index) const;
    void AddPackagePurchared(const std::string& productId);
    bool CheckPackagePurchared(const std::string& productId) const;
    void NoAdsActive();
    void ActiveOnlineMode();
    void CheckUnlockIAP();
    bool IsContainWaitingList(const std::string& id) const;

    // Currencies and energy (a balance change is a grant or a charge: on disk when
    // the call returns; balances stop at 0 and at the int's maximum)
    void PlusCoinBalance(int n);
    void MinusCoinBalance(int n);
    void PlusDiamondBalance(int n);
    void MinusDiamondBalance(int n);
    void PlusEnergy(int n);
    void MinusEnergy(int n);
    double TimeRecovery() const;
    void SetTimeStartRecovery() {}
    void RecoveryEnergy() {}

    // Identity, settings and selection
    void SetPlayerName(const std::string& name);
    void SetUserID(const std::string& id, const std::string& name);
    void SetLocale(const std::string& localeId);
    std::string GetMapIdSelected() const;
    int BladeLevel() const;
    void SetBladeLevel(int level);
    bool IsWatchingAds() const;
    void IsWatchingAds(bool watching);
    float GetScaleSpeed() const;

    // Choices (on disk within a second)
    void SelectFish(const std::string& id);
    void SelectBlade(const std::string& id);
    void SelectTrail(const std::string& id);
    void SelectMap(const std::string& id);
    // The player's own fish back in place once the trial of the fish "vurozuraz" is over.
    void EndVurozurazTrial();
    // The pack popups' writes (user_data_service_pack_popups.cpp). The road's
    // first-rare flag off (on disk within a second).
    void ClearShowPopup();
    // The Vurozuraz offer was seen: the home screen keeps its banner from now on.
    void MarkVurozurazOfferShown();
    // A watched video lends the fish "vurozuraz" for one match; the player's own
    // fish is kept aside (on disk when the call returns).
    void StartVurozurazTrial();
    // The revive-charm trial: a charm for the next match and livelier bots (on
    // disk within a second).
    void GiveReviveCharmTrial();
    // The name a match is started with (the leaderboard name stays).
    void SetMatchPlayerName(const std::string& name);
    void AddFishIdPlayed(const std::string& fishId);
    void SetMusicEnabled(bool on);
    void SetSoundEnabled(bool on);
    void SetHapticEnabled(bool on);
    void SetDynamicController(bool on);
    void SetDynamicBooster(bool on);
    void SetSwapControllerBooster(bool on);
    // The mini game the settings' test entry opens at its second level.
    void SetMiniGameLevel(int level);

    // One-time flags of offers, tutorials and events (on disk within a second)
    void MarkLegendPackShown();
    // The day from which the home screen's next new day counts.
    void SetNextNewDay(double day);
    void SetMegaPackShownUntil(double day);
    void MarkNewbieOfferShown();
    void MarkShopIAPShown();
    void SetIAPTutorialIconClicked(bool clicked);
    void MarkTrySkinTutorialShown();
    void SetNoAdsPopupClosed(bool closed);
    void MarkMidAutumnEndGiftShown();
    // The offer scheduler's once-flags: the first-rare pack shown on its road step,
    // the Mid-Autumn welcome shown, and the revive charm's trial over (its offer shown,
    // the lent charm and the trial's level-up taken back).
    void MarkFirstRarePopupShown();
    void MarkMidAutumnWelcomeShown();
    void EndReviveCharmTrial();
    void MarkPayUser();
    void MarkFirstWin();
    void SetLostBefore15s(bool lost);
    void ClearShowcaseBotDue();
    void ActivateOceanMap();
    // The relic map's tutorial tries this blade for two sessions.
    void StartRelicTutorial(const std::string& bladeId);

    // Grants of the shop's packs (on disk when the call returns)
    void SetReviveCharm(bool held);
    void GrantXmasTicket();
    // The VIP ticket: the whole pass at once.
    void GrantXmasVipTicket();
    void GrantMidAutumnTicket();
    // The booster pack's time is over.
    void EndBoosterPack();

    // The seasonal events' records (user_data_service_events.cpp).
    // A Mid-Autumn cell made claimable (once).
    void MarkMidAutumnClaimable(const std::string& id);
    // A Mid-Autumn claim, recorded once; false (and nothing changed) when that cell
    // was claimed before. Saves at once.
    bool RecordMidAutumnClaim(const std::string& id);
    // Where the pass screen's slide and label stand after a showing.
    void SetMidAutumnShown(float currentValue, float trackProgression, float track);
    // The label's position while it counts up; the end value too when given.
    void SaveMidAutumnTrack(float trackProgression, const float* track);
    // The discount ticket's one offer.
    void OfferMidAutumnDiscount();
    // The first close of the pass screen (its map is unlocked then).
    void MarkMidAutumnMapShown();
    // The old Christmas track's energy, refilled by a video up to its maximum; the
    // amount given back. Saves at once.
    int RefillChristmasEnergy(int amount);
    // A waiting-unlock slot of the result screens (slot index into the saved list,
    // which grows to hold it). Saves at once.
    void SetWaitingSlot(int index, const WaitingItemInfo& info);
    // The result screen's waiting-list tutorial has been shown.
    void MarkWaitingTutorialShown();

    // Matches and the road
    // One more match played (the count beside the document, saturating).
    void CountPlayedMatch();
    void CountMatchTowardsLevelProgress();
    void ResetMatchesTowardsLevelProgress();
    MainRoadStep CurrentMainRoadStep() const;
    void MoveMainRoadTo(const MainRoadStep& step);
    // The mini game the road reached: its scene name with its level ("Minigame4_1").
    void SetPendingMiniGame(const std::string& id, int level);
    void EnsureEventRoad(MapEvent mapevent);
    void SetEventRoadPosition(MapEvent mapevent, const ProgressionUserInfo& info);
    // The relic map's bookkeeping after a match on `mapId` played with `bladeId`.
    void BookRelicMatch(const std::string& mapId, const std::string& bladeId);
    // The relic message's writes to the relic record (user_data_service_relic.cpp).
    // A trial of three relic matches with `bladeId`, granted by a rewarded video
    // and recorded as the blade to play (on disk when the call returns).
    void GrantRelicTrial(const std::string& bladeId);
    // A cell's trial video: a running trial is replaced (its blade counts as tried),
    // then `bladeId` gets three matches (on disk within a second, or with the match start).
    void StartRelicCellTrial(const std::string& bladeId);
    // The running trial's blade chosen again in a cell.
    void ChooseRelicTrialBlade(const std::string& bladeId);
    // The blade a relic match is started with from the message; a trial blade is
    // recorded as tried, an owned one clears the ended-trial offer.
    void RecordRelicPlayBlade(const std::string& bladeId, bool isTrial);
    // Every unowned legend blade has been tried: the try offers start over.
    void ClearRelicTriedBlades();
    // The ended-trial offer goes (the message's look without legend weapon).
    void ClearRelicEndedTrial();
    // A match's coins, doubled while the battle pass's coin boost lasts (one match used).
    int ApplyMatchCoinBoost(int coins);
    void SetEndlessPoint(float point);
    // An endless level played: counted; a death ends the run.
    void FinishEndlessLevel(bool died);
    // The player left an endless run from the pause menu.
    void LeaveEndlessRun();
    // An endless level starts: the run counts as finished until the level is cleared.
    void StartEndlessLevel();
    void CountEndlessRevive();

    // Values beside the document
    int UserPlayedCount();
    void UserPlayedCount(int value);
    double DayUserPlayed();
    double DayShowNewbieOffer();
    double DayShowSnowBallTutorial();
    void ResetDaySnowBall();
    double DayShowMegaPack();
    std::optional<engine::SystemTime> DayGetDailyCoin();
    const std::vector<std::string>& FishOffered();
    void AddFishOffer(const std::string& fishId);

    // Match results and progress bookkeeping
    // A win raises the level by `level`; every second loss since the last drop
    // lowers it (never below 0); then the win streak.
    void AddLevel(int level, bool isWin);
    void CountCombo(int level, bool isWin);
    // Fragments into the main road, clamped between 0 and its target.
    void AddFragmentToProgress(int numberofFragment);
    // Fragments into an event road; refused (logged) when the road was never set up.
    void AddFragmentToProgress(int numberofFragment, MapEvent mapevent);
    // As above without moving the last-fragment mark (Default is the main road).
    void AddBonusFragmentToProgress(int numberofFragment, MapEvent mapevent);
    bool IsCompleteProgress() const;
    bool IsCompleteProgress(MapEvent mapevent) const;
    bool CheckNewData() const;
    void AddEndlessMiniFish(const std::string& id);
    // Closes a finished or capped endless run and resets it; a running one goes on.
    void CheckEndlessData();
    void FireEndEndlessEvent();
    void ResetEndlessdData();
    void CheckEndlessHighestPoint();
    void SyncHighestPoint(std::int64_t point);
    // The week's best as the leaderboard holds it, when higher than the saved one.
    void TakeStoredHighestPoint(std::int64_t point, std::int64_t timestamp);
    // The player's leaderboard entry; a best never stamped is stamped now.
    UserPoint GetMyUserPoint();
    // A new leaderboard week: its number is kept and the weekly best starts over.
    void UpdateNewWeeklyData();
    void SetEventBossAppearLucky(int step, bool isReset);
    void UpdateXmasEvent(int killCount);
    // The Christmas pass's screens (user_data_service_xmas.cpp). A claim is a grant
    // and is on disk when it returns; the screens' places and marks go with the
    // next save.
    enum class XmasClaim { Refused, Granted, StockingWithoutTicket };
    // Claims a reached cell once: its reward by kind, then the claim mark. Refused
    // for a cell not made claimable or already claimed.
    XmasClaim ClaimXmasCell(const std::string& id, ItemType itemType, int bonusCoin, int bonusDiamond, int useBuffCount);
    // Marks a reached cell claimable; false when it already was.
    bool MarkXmasCanUnlock(const std::string& id);
    // The pass screen's showing: the slider's place, the total shown, the level
    // shown and the label's place and end value; the fragments gained since are
    // now shown.
    void RecordXmasShowing(float currentValue, float trackTotal, int oldLevel, float trackProgression, float track);
    void SetXmasTrackProgression(float trackProgression);
    void SetXmasTrack(float trackProgression, float track);
    void SetXmasSliderValue(float currentValue);
    void MarkXmasSuperOfferSeen();
    void MarkXmasTutorialDone();
    // The result widget's place after a run.
    void SetXmasWidgetState(float progression, float owned, int level);
    void UpdateMidAutumnEvent(int) {}
    void CheckAndConvertOldData();

    // The browser build's path: with a bridge given (only when the browser flow is
    // on) the document is read from the bridge's loaded data and written back
    // through it instead of the preference store.
    void UseBrowserBridge(platform::WebCommunication* bridge) { web_ = bridge; }
    engine::Routine Init() override;
    void Save(bool force) override;

    bool isPackPurchared = false;
    bool isEnoughFragment = false;
    bool isUseTrySkin = false;
    bool RequestUpdateShop = false;
    static inline int fishAssetIndex = 0;
    static inline int bladeAssetIndex = 0;
    static inline int trailAssetIndex = 0;

private:
    void ReadNegativeBalancesAsZero();
    void Unlock(std::vector<std::string>& list, const std::string& id, bool isFull, bool (UserDataService::*owned)(const std::string&) const);
    bool AppendOnce(std::vector<std::string>& list, const std::string& id);
    void PlaySound(const char* name) const;
    engine::SystemTime Now() const;
    double DayCounter(const char* key, std::optional<engine::SystemTime>& cache);

    int userPlayedCount = -1;
    std::optional<engine::SystemTime> dateUserLogined;
    std::optional<engine::SystemTime> dateShowMegaPack;
    std::optional<engine::SystemTime> dateShowNewBieOffer;
    std::optional<engine::SystemTime> dayShowSnowBallTutorial;
    std::optional<engine::SystemTime> dayGetDailyCoin;
    std::optional<std::vector<std::string>> fishOffered;
    platform::WebCommunication* web_ = nullptr;
};
