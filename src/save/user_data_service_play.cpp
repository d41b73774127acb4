// The user data service: choices, settings, one-time flags, pack grants and the
// bookkeeping of matches and roads that other parts of the game ask for. Each
// says what it changes; the document is written by no one else.
#include "save/player_prefs_helper.h"
#include "save/saturating.h"
#include "save/user_data_service.h"
#include "save/xmas_pass_top.h"

#include <algorithm>

namespace {

// Writes the choices, settings, flags, grants and match records that other parts of the game hand
// to the service. A flag goes through `SetTo`, which reports whether the value differed, so
// setting it to what it already is causes no write. Settings and progress are marked dirty and
// left to the tick; ticket grants, the revive charm and the start of an endless level force a
// save. The road, relic and endless operations work in sets, where one call leaves state that a
// later one reads.
bool SetTo(bool& field, bool value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

// The id is stored as given, as in the other selections below; whether the player owns the item is
// for the caller to ask first.
void UserDataService::SelectFish(const std::string& id) {
    Doc().FishIdSelected = id;
    SetDirty();
}
void UserDataService::SelectBlade(const std::string& id) {
    Doc().BladeIdSelected = id;
    SetDirty();
}
void UserDataService::SelectTrail(const std::string& id) {
    Doc().TrailIdSelected = id;
    SetDirty();
}
void UserDataService::SelectMap(const std::string& id) {
    Doc().MapIdSelected = id;
    SetDirty();
}
// Puts back the fish that `StartVurozurazTrial` set aside, so it relies on that call having come
// first and replaces whatever was selected in between.
void UserDataService::EndVurozurazTrial() {
    Doc().FishIdSelected = Doc().cur_FishIdSelected;
    Doc().isFinishTrialVurozuraz = true;
    SetDirty();
}
void UserDataService::SetMatchPlayerName(const std::string& name) {
    Doc().PlayerName = name;
    SetDirty();
}
void UserDataService::AddFishIdPlayed(const std::string& fishId) {
    Doc().AddFishIdPlayed(fishId);
    SetDirty();
}

void UserDataService::SetMusicEnabled(bool on) {
    if (SetTo(Doc().EnableMusic, on)) SetDirty();
}
void UserDataService::SetSoundEnabled(bool on) {
    if (SetTo(Doc().EnableSound, on)) SetDirty();
}
void UserDataService::SetHapticEnabled(bool on) {
    if (SetTo(Doc().EnableHaptic, on)) SetDirty();
}
void UserDataService::SetDynamicController(bool on) {
    if (SetTo(Doc().EnableDynamicController, on)) SetDirty();
}
void UserDataService::SetDynamicBooster(bool on) {
    if (SetTo(Doc().EnableDynamicBooster, on)) SetDirty();
}
void UserDataService::SetSwapControllerBooster(bool on) {
    if (SetTo(Doc().EnableSwapControllerBooster, on)) SetDirty();
}
void UserDataService::SetMiniGameLevel(int level) {
    Doc().CurrMiniGameLevel = level;
    SetDirty();
}

// The day is narrowed to a float, so its fraction is coarse: around day 20000 neighbouring values
// lie 1/512 of a day apart, nearly three minutes. Compare with that margin, not for equality with
// the double passed in.
void UserDataService::SetNextNewDay(double day) {
    Doc().nextDay = static_cast<float>(day);
    SetDirty();
}
void UserDataService::MarkLegendPackShown() {
    if (SetTo(Doc().isShowNewLegend, true)) SetDirty();
}
void UserDataService::SetMegaPackShownUntil(double day) {
    Doc().dayShowMegaPack = static_cast<float>(day);
    SetDirty();
}
void UserDataService::MarkNewbieOfferShown() {
    if (SetTo(Doc().isShowOfferNewbie, true)) SetDirty();
}
void UserDataService::MarkShopIAPShown() {
    if (SetTo(Doc().isShowShopIAP, true)) SetDirty();
}
void UserDataService::SetIAPTutorialIconClicked(bool clicked) {
    if (SetTo(Doc().isClickIconIAPTutorial, clicked)) SetDirty();
}
void UserDataService::MarkTrySkinTutorialShown() {
    if (SetTo(Doc().isShowedTutorialTrySkin, true)) SetDirty();
}
void UserDataService::SetNoAdsPopupClosed(bool closed) {
    if (SetTo(Doc().isClosePopupNoAds, closed)) SetDirty();
}
void UserDataService::MarkMidAutumnEndGiftShown() {
    if (SetTo(Doc().midAutumn.isShowGiftEndMidAutumn, true)) SetDirty();
}
void UserDataService::MarkFirstRarePopupShown() {
    if (SetTo(Doc().IsShowPopup, true)) SetDirty();
}
void UserDataService::MarkMidAutumnWelcomeShown() {
    if (SetTo(Doc().midAutumn.isShowWelcome, true)) SetDirty();
}
// Takes back the charm and level flags that `GiveReviveCharmTrial` sets, and records that the
// popup was shown.
void UserDataService::EndReviveCharmTrial() {
    UserData& doc = Doc();
    bool changed = SetTo(doc.isShowPopupReviveCharm, true);
    // `SetTo` stands left of `||` so that it runs each time; the other way round, an earlier
    // change would short-circuit it and leave this field as it was.
    changed = SetTo(doc.isGetRevideCharm, false) || changed;
    changed = SetTo(doc.isUpLevelInGameTestRevive, false) || changed;
    if (changed) SetDirty();
}
void UserDataService::MarkPayUser() {
    if (SetTo(Doc().isPayUser, true)) SetDirty();
}
void UserDataService::MarkFirstWin() {
    if (SetTo(Doc().isFirstWin, true)) SetDirty();
}
void UserDataService::SetLostBefore15s(bool lost) {
    if (SetTo(Doc().isLoseBefore15s, lost)) SetDirty();
}
void UserDataService::ClearShowcaseBotDue() {
    if (SetTo(Doc().isNeedSpawnMartBot, false)) SetDirty();
}
void UserDataService::ActivateOceanMap() {
    if (SetTo(Doc().IsActiveMapOcean, true)) SetDirty();
}
void UserDataService::StartRelicTutorial(const std::string& bladeId) {
    Doc().Relic.IDBladeTryInTutorial = bladeId;
    // `BookRelicMatch` counts this down by one per relic match and finishes the tutorial on the
    // match that finds it at 0: two matches go 2, 1, 0 and the third sets `isFinishTutorial`.
    Doc().Relic.SessionTutorialCount = 2;
    SetDirty();
}

void UserDataService::SetReviveCharm(bool held) {
    Doc().isGetRevideCharm = held;
    Save(true);
}
void UserDataService::GrantXmasTicket() {
    Doc().xmas.isBuyTicket = true;
    Save(true);
}
// Moves the pass straight to its top as well as marking the ticket bought: level, fragment total
// and the done flag come from `XmasPassTop`, whatever had been reached before.
void UserDataService::GrantXmasVipTicket() {
    XmasEventInfo& xmas = Doc().xmas;
    const XmasPassTop& top = XmasPassTop::Get();
    xmas.isBuyTicketVip = true;
    xmas.curLevel = top.lastLevel;
    xmas.isDoneProgression = true;
    xmas.fragmentTotal = top.fragments;
    // Chosen so that tracked and owned fragments add up to the total: with 500 at the top and 120
    // on the track, 380 are owned.
    xmas.fragmentOwned = top.fragments - xmas.fragmentTrack;
    Save(true);
}
void UserDataService::GrantMidAutumnTicket() {
    Doc().midAutumn.isBuyTicket = true;
    Save(true);
}
void UserDataService::EndBoosterPack() {
    Doc().IsBuyOfferBossterPack = false;
    Doc().DayBoosterExpire.clear();
    SetDirty();
}

void UserDataService::CountPlayedMatch() { UserPlayedCount(Saturating::Add(UserPlayedCount(), 1)); }
void UserDataService::CountMatchTowardsLevelProgress() {
    Doc().GameCountBetweenLevelProgress = Saturating::Add(Doc().GameCountBetweenLevelProgress, 1);
    SetDirty();
}
void UserDataService::ResetMatchesTowardsLevelProgress() {
    Doc().GameCountBetweenLevelProgress = 0;
    SetDirty();
}

// Returns a copy, so changing the step does nothing to the document until it is handed to
// `MoveMainRoadTo`. Both methods must cover the same fields; one added to a single side would be
// lost when a step is read, changed and put back.
MainRoadStep UserDataService::CurrentMainRoadStep() const {
    const UserData& doc = Doc();
    MainRoadStep step;
    step.index = doc.CurrentIndexProgression;
    step.id = doc.CurrentIDProgression;
    step.type = doc.CurrentTypeProgression;
    step.coinPlus = doc.CurrentCoinPlusProgression;
    step.coin = doc.CurrentCoinProgression;
    step.fragments = doc.CurrentFragmentProgression;
    step.target = doc.TargetFragmentProgression;
    step.filtered = doc.IsFillterProgression;
    return step;
}

// Overwrites all eight fields, so a caller that wants to change just a few starts from
// `CurrentMainRoadStep`.
void UserDataService::MoveMainRoadTo(const MainRoadStep& step) {
    UserData& doc = Doc();
    doc.CurrentIndexProgression = step.index;
    doc.CurrentIDProgression = step.id;
    doc.CurrentTypeProgression = step.type;
    doc.CurrentCoinPlusProgression = step.coinPlus;
    doc.CurrentCoinProgression = step.coin;
    doc.CurrentFragmentProgression = step.fragments;
    doc.TargetFragmentProgression = step.target;
    doc.IsFillterProgression = step.filtered;
    SetDirty();
}

void UserDataService::SetPendingMiniGame(const std::string& id, int level) {
    Doc().CurMiniGame = id;
    Doc().CurrMiniGameLevel = level;
    SetDirty();
}

// Adds a default position only for an event that has none, so it can be called on every entry
// without resetting progress. `SetEventRoadPosition` has no such test and writes over what is
// there.
void UserDataService::EnsureEventRoad(MapEvent mapevent) {
    ProgressionUser& roads = Doc().ListCurrentProgressionData;
    if (roads.ContainsKey(mapevent)) return;
    roads.SetData(mapevent, ProgressionUserInfo{});
    SetDirty();
}

void UserDataService::SetEventRoadPosition(MapEvent mapevent, const ProgressionUserInfo& info) {
    Doc().ListCurrentProgressionData.SetData(mapevent, info);
    SetDirty();
}

// Books one match. On another map it just remembers that map; on the relic map it advances the
// tutorial, uses up a blade try and may close the trial.
void UserDataService::BookRelicMatch(const std::string& mapId, const std::string& bladeId) {
    MapRelicData& relic = Doc().Relic;
    if (mapId != "relic") {
        relic.lastMapIdSelected = mapId;
    } else {
        if (relic.SessionTutorialCount <= 0)
            relic.isFinishTutorial = true;
        else
            relic.SessionTutorialCount -= 1;
        // The relic map is never remembered as the last one here, so whoever returns to the last
        // map does not land on it again.
        relic.lastMapIdSelected = "default";
        // Only a match played with the blade on trial costs a try. The empty id is ruled out
        // because `bladeTryId` is empty when no trial runs, and two empty ids would compare equal.
        if (!bladeId.empty() && bladeId == relic.bladeTryId) relic.TryMatchCount -= 1;
        // Also entered when no try was used but the count is already 0 or less, and it brings a
        // negative count back to 0.
        if (relic.TryMatchCount <= 0) {
            relic.TryMatchCount = 0;
            // Running out of tries is not enough: the trial must be on and its blade must be the
            // one recorded as played, otherwise the trial fields stay as they are.
            if (relic.isTryLegendWeapon && !relic.bladeTryId.empty() && relic.bladeIdPlayInGame == relic.bladeTryId) {
                // Copied before the next line clears it, so the tried blade stays known after the
                // trial.
                relic.bladeTriedId = relic.bladeTryId;
                relic.bladeTryId = "";
                relic.isHasTriedLegendWeapon = true;
            }
        }
    }
    SetDirty();
}

// Returns the coins to pay and credits nothing itself. With 3 boosted matches left, 50 coins
// become 100 and 2 matches remain; with `isDoubleCoin` alone they double without using any up.
// When both apply the coins still only double once, and a boosted match is spent. A match that
// earned nothing returns early and costs no boost.
int UserDataService::ApplyMatchCoinBoost(int coins) {
    XmasEventInfo& xmas = Doc().xmas;
    if (coins <= 0 || !(xmas.matchBoostCoinCount > 0 || xmas.isDoubleCoin)) return coins;
    engine::Log::Info("so tran vua choi {}", xmas.matchBoostCoinCount);
    if (xmas.matchBoostCoinCount > 0) xmas.matchBoostCoinCount -= 1;
    SetDirty();
    return Saturating::Add(coins, coins);
}

void UserDataService::SetEndlessPoint(float point) {
    Doc().pointEndless = point;
    SetDirty();
}

// The level number goes up whether the level was cleared or lost. A clear writes false to
// `isFinishEndless`, undoing what `StartEndlessLevel` set, so the run can go on; a death leaves it
// true.
void UserDataService::FinishEndlessLevel(bool died) {
    UserData& doc = Doc();
    doc.levelEndless = Saturating::Add(doc.levelEndless, 1);
    doc.isFinishEndless = died;
    if (died) doc.isPlayingEndless = true;
    SetDirty();
}

void UserDataService::StartEndlessLevel() {
    // Only a cleared level clears it again, so a level left or lost ends the run.
    Doc().isFinishEndless = true;
    Doc().isPlayingEndless = false;
    // Forced, so that a game killed in mid-level finds the run already ended when it next loads.
    Save(true);
}

void UserDataService::LeaveEndlessRun() {
    Doc().isFinishEndless = true;
    SetDirty();
}

// Saved at once, so closing the game after a revive does not take it off the count.
void UserDataService::CountEndlessRevive() {
    Doc().reviveInEndless = Saturating::Add(Doc().reviveInEndless, 1);
    engine::Log::Info("Count Revive: {0}", Doc().reviveInEndless);
    Save(true);
}
