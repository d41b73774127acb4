// The user data service: what a match or a reward changes in the saved document:
// level and win streak, road fragments, the endless run, and the battle pass.
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "progression/progression_map_event_manager.h"  // layering: booking a match's results moves the road
#include "progression/progression_map_manager.h"  // layering: booking a match's results moves the road
#include "progression/road_items.h"  // layering: booking a match's results moves the road
#include "save/date_text.h"
#include "save/player_prefs_helper.h"
#include "save/saturating.h"
#include "save/user_data_service.h"
#include "save/xmas_pass_top.h"
#include "services/analytics/analytic_service.h"  // layering: booking a match's results sends its analytics
#include "services/leaderboard_manager.h"  // layering: booking a match's results updates the leaderboard

#include <algorithm>

namespace {

// Used for log lines only. A value that matches none of the enumerators falls out of the switch
// and reads as "Unknown".
const char* MapEventName(MapEvent e) {
    switch (e) {
        case MapEvent::Default: return "Default";
        case MapEvent::Christmax: return "Christmax";
        case MapEvent::Hidden: return "Hidden";
    }
    return "Unknown";
}

// The sum is bounded below by 0 and then above by the target, so fragments beyond the target are
// dropped. With current 8 and target 10, adding 5 gives 10, and adding -9 gives 0.
int ClampFragments(int current, int add, int target) {
    int sum = Saturating::Add(current, add);
    return sum < 0 ? 0 : std::min(sum, target);
}

}  // namespace

// A win raises the level at once, while a loss is only counted until there are two. With level 1
// passed in and Doc().Level at 5, the first loss leaves 5 and the second gives 4 and starts the
// count again. A win does not touch LoseMatch here, so the two losses need not follow each other.
void UserDataService::AddLevel(int level, bool isWin) {
    UserData& doc = Doc();
    if (isWin) {
        doc.Level = Saturating::Add(doc.Level, level);
    } else {
        doc.LoseMatch = Saturating::Add(doc.LoseMatch, 1);
        // At level 0 nothing is taken and LoseMatch is not cleared, so the count keeps growing
        // there.
        if (doc.LoseMatch >= 2 && doc.Level >= 1) {
            doc.Level = Saturating::Subtract(doc.Level, level);
            doc.LoseMatch = 0;
        }
    }
    CountCombo(0, isWin);
    SetDirty();
    Save(false);
}

// The unnamed first argument is ignored; only isWin matters. From the second win on, both streak
// flags are set, and a single loss clears the streak.
void UserDataService::CountCombo(int, bool isWin) {
    UserData& doc = Doc();
    if (isWin) {
        doc.WinMatch = Saturating::Add(doc.WinMatch, 1);
        if (doc.WinMatch >= 2) {
            doc.isNeedSpawnMartBot = true;
            doc.isStartComboWin = true;
        }
        return;
    }
    // This must read isStartComboWin before it is cleared below. A loss after two wins therefore
    // sets isEndCombowin to true, and a further loss sets it back to false.
    doc.isEndCombowin = doc.isStartComboWin;
    doc.WinMatch = 0;
    doc.isNeedSpawnMartBot = false;
    doc.isStartComboWin = false;
}

void UserDataService::AddFragmentToProgress(int numberofFragment) {
    UserData& doc = Doc();
    // The value before the addition is kept, so the step from the old to the new progress can
    // still be told afterwards.
    doc.LastFragmentProgression = doc.CurrentFragmentProgression;
    doc.CurrentFragmentProgression =
        ClampFragments(doc.CurrentFragmentProgression, numberofFragment, doc.TargetFragmentProgression);
    if (auto road = ProgressionMapManager::instance()) road->RefreshProgressStatus(false, true);
    Save(false);
    // The flag belongs to the service, not to the document. It is worked out after the refresh, so
    // it compares whatever values the refresh has left in the document.
    isEnoughFragment = doc.CurrentFragmentProgression >= doc.TargetFragmentProgression;
}

// This overload works on the entry kept for the event in ListCurrentProgressionData, even when the
// event is Default. The entry must exist already; otherwise the fragments are not added and an
// error is logged.
void UserDataService::AddFragmentToProgress(int numberofFragment, MapEvent mapevent) {
    ProgressionUser& roads = Doc().ListCurrentProgressionData;
    if (!roads.ContainsKey(mapevent)) {
        engine::Log::Error("Can't add fragment to event without init it first: {0}", MapEventName(mapevent));
        return;
    }
    ProgressionUserInfo info = roads.GetData(mapevent);
    info.LastFragmentProgression = info.CurrentFragmentProgression;
    info.CurrentFragmentProgression =
        ClampFragments(info.CurrentFragmentProgression, numberofFragment, info.TargetFragmentProgression);
    // The entry was edited as a local copy, so it has to be written back before the refresh and
    // the save, or they would work with the old count.
    roads.SetData(mapevent, info);
    if (auto events = ProgressionMapEventManager::instance()) events->RefreshProgressStatus(false, mapevent);
    Save(false);
}

// Unlike AddFragmentToProgress, this leaves LastFragmentProgression alone, so the bonus counts as
// part of the step already recorded. Default also goes to the document's own road fields here, not
// to an entry in the list.
void UserDataService::AddBonusFragmentToProgress(int numberofFragment, MapEvent mapevent) {
    if (mapevent == MapEvent::Default) {
        UserData& doc = Doc();
        doc.CurrentFragmentProgression =
            ClampFragments(doc.CurrentFragmentProgression, numberofFragment, doc.TargetFragmentProgression);
        if (auto road = ProgressionMapManager::instance()) road->RefreshProgressStatus(false, true);
        Save(false);
        return;
    }
    ProgressionUser& roads = Doc().ListCurrentProgressionData;
    if (!roads.ContainsKey(mapevent)) {
        engine::Log::Error("Can't add fragment to event without init it first: {0}", MapEventName(mapevent));
        return;
    }
    ProgressionUserInfo info = roads.GetData(mapevent);
    info.CurrentFragmentProgression =
        ClampFragments(info.CurrentFragmentProgression, numberofFragment, info.TargetFragmentProgression);
    roads.SetData(mapevent, info);
    if (auto events = ProgressionMapEventManager::instance()) events->RefreshProgressStatus(false, mapevent);
    Save(false);
}

bool UserDataService::IsCompleteProgress() const {
    return Doc().CurrentFragmentProgression >= Doc().TargetFragmentProgression;
}

bool UserDataService::IsCompleteProgress(MapEvent mapevent) const {
    const ProgressionUser& roads = Doc().ListCurrentProgressionData;
    // An event with no entry counts as complete, so a true result does not prove that the event
    // was ever started.
    if (!roads.ContainsKey(mapevent)) return true;
    ProgressionUserInfo info = roads.GetData(mapevent);
    return info.CurrentFragmentProgression >= info.TargetFragmentProgression;
}

bool UserDataService::CheckNewData() const {
    return RoadItems::CheckNewData(*GameConfigManager::Instance()->FishDataConfig);
}

// The list may hold the same id more than once, as nothing here looks for duplicates.
void UserDataService::AddEndlessMiniFish(const std::string& id) {
    engine::LogDebug("Check Add MiniFish: {}", id);
    Doc().listEndlessMiniFish.push_back(id);
    Save(true);
}

void UserDataService::CheckEndlessData() {
    UserData& doc = Doc();
    int cap = GameConfigManager::Instance()->GamePlayConfig->EndlessCapLevel;
    // A stored level outside the run's range (a hand-edited or damaged document)
    // would give the clock a negative or endless length: bring it back in.
    if (doc.levelEndless < 0 || doc.levelEndless > cap) {
        // std::clamp needs a cap of at least 0. With a cap of 10, a stored 12 becomes 10 and the
        // run is ended below, while a stored -3 becomes 0 and an unfinished run goes on.
        int clamped = std::clamp(doc.levelEndless, 0, cap);
        engine::Log::Warn("prefs.json: levelEndless {} is outside 0..{}; using {}", doc.levelEndless, cap, clamped);
        doc.levelEndless = clamped;
    }
    // A run that is neither finished nor at the cap is kept as it is; everything after this block
    // ends the run.
    if (!doc.isFinishEndless && doc.levelEndless < cap) {
        Save(true);
        return;
    }
    // A run that reached the cap without being marked finished is reported as still being played.
    // The event has to go out before the reset, which sets the level and this flag back to zero
    // and false.
    if (!doc.isFinishEndless) doc.isPlayingEndless = true;
    FireEndEndlessEvent();
    ResetEndlessdData();
    Save(true);
}

// isFireEventEndless lets the event through once per run; ResetEndlessdData opens it again. The
// flag is set even when there is no analytics service, so the event is not sent later for that
// run.
void UserDataService::FireEndEndlessEvent() {
    UserData& doc = Doc();
    if (doc.isFireEventEndless) return;
    doc.isFireEventEndless = true;
    if (auto analytics = AnalyticService::instance()) analytics->EndlessEndEvent(doc.levelEndless, doc.isPlayingEndless);
    Save(true);
}

// Only the current run is cleared: the highest point and its timestamp stay. Nothing is saved
// here, so the caller has to do it, as CheckEndlessData does.
void UserDataService::ResetEndlessdData() {
    UserData& doc = Doc();
    doc.levelEndless = 0;
    doc.isFinishEndless = false;
    doc.pointEndless = 0;
    doc.reviveInEndless = 0;
    doc.listEndlessMiniFish = {};
    doc.isPlayingEndless = false;
    doc.isFireEventEndless = false;
}

void UserDataService::CheckEndlessHighestPoint() {
    UserData& doc = Doc();
    // An equal score is not a new record, so the timestamp stays at the moment the score was first
    // reached.
    if (!(doc.pointEndless > doc.pointHighestEndless)) return;
    doc.pointHighestEndless = doc.pointEndless;
    doc.timestampHighestEndless = DateText::SecondsSinceYearOne(Now());
    if (auto board = LeaderboardManager::instance()) board->UpdateHighestPoint();
    Save(true);
}

// Replaces the record even with a lower point. It neither changes the timestamp nor saves or marks
// the document.
void UserDataService::SyncHighestPoint(std::int64_t point) { Doc().pointHighestEndless = static_cast<float>(point); }

UserPoint UserDataService::GetMyUserPoint() {
    UserData& doc = Doc();
    // Zero means that no time has been recorded yet. The current time is stored on the first
    // request, so later calls return the same timestamp.
    if (doc.timestampHighestEndless == 0) {
        doc.timestampHighestEndless = DateText::SecondsSinceYearOne(Now());
        Save(true);
    }
    return UserPoint(doc.UID, doc.UName, doc.FishIdSelected, static_cast<std::int64_t>(doc.pointHighestEndless),
                     doc.timestampHighestEndless, "");
}

void UserDataService::UpdateNewWeeklyData() {
    auto board = LeaderboardManager::instance();
    // Without a leaderboard the week is stored as -1. The record then drops to 0, so the next
    // score above 0 counts as a new highest point.
    Doc().weekCurrentEndless = board ? board->CurrentWeekCount : -1;
    Doc().pointHighestEndless = 0;
    Save(false);
}

void UserDataService::SetEventBossAppearLucky(int step, bool isReset) {
    if (isReset)
        Doc().EventBossAppearLucky = 0;
    else
        Doc().EventBossAppearLucky = Saturating::Add(Doc().EventBossAppearLucky, step);
    Save(false);
}

// Kills count as pass fragments one for one, or two for one under a boost. Both boosts together
// still only double: 7 kills give 14.
void UserDataService::UpdateXmasEvent(int killCount) {
    XmasEventInfo& xmas = Doc().xmas;
    float f = static_cast<float>(killCount);
    if (xmas.matchBoostFragmentCount > 0 || xmas.isDoubleFragment) {
        f = 2.0f * static_cast<float>(killCount);
        // One boosted match is used up per call, even when the pass is already complete, because
        // the check for that comes after this. isDoubleFragment has no count and is not used up.
        if (xmas.matchBoostFragmentCount > 0) xmas.matchBoostFragmentCount -= 1;
    }
    if (xmas.isDoneProgression) return;
    float total = xmas.fragmentTotal + f;
    const XmasPassTop& top = XmasPassTop::Get();
    // The first premium item that needs more than the new total decides the level, so the items
    // have to be in rising order. If levels 1, 2 and 3 need 10, 20 and 30, a total of 25 stops at
    // the third item and gives level 2.
    for (const XmasEventItemData& item : GameConfigManager::Instance()->FishDataConfig->XmasItemDatas) {
        if (item.TicketType != XmasItemType::Premium) continue;
        if (static_cast<float>(item.requireUnlock.fragmentTotal) > total) {
            xmas.curLevel = item.requireUnlock.level - 1;
            break;
        }
        if (total >= top.fragments) {
            xmas.curLevel = top.lastLevel;
            if (auto analytics = AnalyticService::instance()) analytics->PassLevelXmas(top.lastLevel);
            break;
        }
    }
    // At the last level the total is held at the top value and the surplus is dropped.
    // isDoneProgression then makes later calls return early.
    if (xmas.curLevel == top.lastLevel) {
        xmas.isDoneProgression = true;
        xmas.fragmentTotal = top.fragments;
        xmas.fragmentOwned = top.fragments - xmas.fragmentTrack;
    } else {
        xmas.fragmentOwned += f;
        xmas.fragmentTotal += f;
    }
    engine::LogDebug("kill {}", f);
    engine::LogDebug("level {}", xmas.curLevel);
    engine::LogDebug("frag total {}", xmas.fragmentTotal);
    engine::LogDebug("frag owned{}", xmas.fragmentOwned);
    xmas.fragmentTrackOwned = xmas.fragmentOwned;
    // The slider keeps its own sum and gets the full f, even when the total above was held at the
    // top.
    xmas.fragmentSliderOwned += f;
    Save(false);
}

// Old unlocks are read from the preferences once and carried into the document. A missing key
// reads as 0.
void UserDataService::CheckAndConvertOldData() {
    UserData& doc = Doc();
    if (doc.IsConvertedOldData) return;
    engine::LogDebug("ConvertOlDataHere");
    const FishDataConfig& content = *GameConfigManager::Instance()->FishDataConfig;
    for (const FishData& fish : content.FishDatas) {
        int status = PlayerPrefsHelper::GetInt(fish.Id + "_UnlockStatus", 0);
        // A status of -1 marks a fish unlocked by video; for a fragment fish the status is the
        // number collected. With NumberFragment at 30, a status of 30 converts and 29 does not.
        bool convert = (fish.UnlockBy == UnlockType::VideoReward && status == -1) ||
                       (fish.UnlockBy == UnlockType::Fragment && status >= fish.NumberFragment);
        if (!convert) continue;
        UnlockFish(fish.Id, false);
        PassProgressFish(fish.Id);
    }
    for (const BladeData& blade : content.BladeDatas) {
        if (blade.UnlockBy != UnlockType::VideoReward || PlayerPrefsHelper::GetInt(blade.Id + "_UnlockStatus", 0) != -1)
            continue;
        UnlockBlade(blade.Id, false);
        PassProgressBlade(blade.Id);
    }
    // Set after both loops, so that a run cut short before this point goes through the lists
    // again.
    doc.IsConvertedOldData = true;
    Save(true);
}
