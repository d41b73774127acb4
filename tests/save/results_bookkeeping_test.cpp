// The match bookkeeping of the user data service: level and streak rules, road
// fragments, the endless run's start rule and the battle pass.
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "save/user_data_service.h"
#include "services/date_time_util.h"
#include "services/leaderboard_manager.h"

#include <gtest/gtest.h>

#include "save_world.h"
#include "../support/saved_document_access.h"

using namespace savetest;

namespace {

// Plants values straight into the live document, calls one bookkeeping method of the service and
// reads the same document back. SetUp must initialise the run before taking the document and
// config pointers, which are borrowed from the run and end with it. Each test gets a new fixture,
// so counters and flags a test does not set start from a fresh document. Messages go to the
// captured log, which the event road test counts by their opening words.
class ResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Faults::Reset();
        run.Init();
        doc = &EditDocument(*run.service);
        config = GameConfigManager::Instance().Get();
    }
    void TearDown() override { EXPECT_EQ(engine::Faults::Count(), 0); }

    CapturedLog log;
    // Declared above the run so that the store is in place when the run is built and is destroyed
    // only after it.
    InstalledStore prefs;
    GameRun run;
    UserData* doc = nullptr;
    GameConfigManager* config = nullptr;
};

// The results are played in order, one match each; the wanted values are the level and the loss
// count left after the last of them.
struct LevelCase {
    int level, lose;
    std::vector<bool> results;  // true is a win
    int wantLevel, wantLose;
};

}  // namespace

TEST_F(ResultsTest, LevelFollowsWinsAndEverySecondLoss) {
    // The second row goes 5, loss (count 1), win to 6, loss back to 5 with the count at 0, then
    // two wins to 7. The fourth row starts with one loss already counted, so a single loss drops
    // the level. At level 0 the count is not used up and keeps growing.
    const LevelCase cases[] = {
        {5, 0, {false, true, false}, 5, 0},  // wins between losses don't reset the count
        {5, 0, {false, true, false, true, true}, 7, 0},
        {5, 0, {false, false}, 4, 0},
        {5, 1, {false}, 4, 0},
        {0, 0, {false, false}, 0, 2},              // a level of 0 never drops
        {0, 0, {false, false, false}, 0, 3},
        {3, 0, {true, true}, 5, 0},
    };
    // Only the level and the loss count are reset between rows. The win streak carries over, but
    // nothing checked here reads it.
    for (const auto& c : cases) {
        doc->Level = c.level;
        doc->LoseMatch = c.lose;
        for (bool win : c.results) run.service->AddLevel(1, win);
        EXPECT_EQ(doc->Level, c.wantLevel) << "from level " << c.level;
        EXPECT_EQ(doc->LoseMatch, c.wantLose) << "from level " << c.level;
    }
}

// Plays the table's first row one match at a time to check the state in between: the win lifts the
// level to 6 and leaves the loss count at 1, so the next loss is the second one and takes a level.
TEST_F(ResultsTest, LossWinLossFromFiveKeepsFiveSinceWinsDoNotResetTheLossCount) {
    doc->Level = 5;
    doc->LoseMatch = 0;
    run.service->AddLevel(1, false);
    run.service->AddLevel(1, true);
    EXPECT_EQ(doc->Level, 6);
    EXPECT_EQ(doc->LoseMatch, 1);
    run.service->AddLevel(1, false);
    EXPECT_EQ(doc->Level, 5);
    EXPECT_EQ(doc->LoseMatch, 0);
    run.service->AddLevel(1, true);
    run.service->AddLevel(1, true);
    EXPECT_EQ(doc->Level, 7);
}

TEST_F(ResultsTest, TwoWinsStartAStreakThatTheNextLossEnds) {
    // Relies on the win count of a fresh document being 0: one win is not yet a streak, the second
    // makes it one.
    run.service->AddLevel(1, true);
    EXPECT_FALSE(doc->isNeedSpawnMartBot);
    run.service->AddLevel(1, true);
    EXPECT_TRUE(doc->isNeedSpawnMartBot);
    EXPECT_TRUE(doc->isStartComboWin);
    EXPECT_EQ(doc->WinMatch, 2);
    run.service->AddLevel(1, false);
    EXPECT_TRUE(doc->isEndCombowin);
    EXPECT_FALSE(doc->isStartComboWin);
    EXPECT_FALSE(doc->isNeedSpawnMartBot);
    EXPECT_EQ(doc->WinMatch, 0);
    // The end mark lasts for one match. This loss has no streak to end, so it clears the mark.
    run.service->AddLevel(1, false);
    EXPECT_FALSE(doc->isEndCombowin);
}

TEST_F(ResultsTest, MainRoadFragmentsAreClampedToTheTarget) {
    doc->CurrentFragmentProgression = 8;
    doc->TargetFragmentProgression = 10;
    // 8 + 5 is 13, cut to the target of 10. The last mark keeps the amount from before the
    // payment, 8.
    run.service->AddFragmentToProgress(5);
    EXPECT_EQ(doc->CurrentFragmentProgression, 10);
    EXPECT_EQ(doc->LastFragmentProgression, 8);
    EXPECT_TRUE(run.service->isEnoughFragment);
    // 10 - 20 would be -10, so the amount stops at 0. The enough flag is worked out again on each
    // payment and can also go back to false.
    run.service->AddFragmentToProgress(-20);
    EXPECT_EQ(doc->CurrentFragmentProgression, 0);
    EXPECT_FALSE(run.service->isEnoughFragment);
}

TEST_F(ResultsTest, AnEventRoadThatWasNeverSetUpRefusesPayment) {
    ASSERT_FALSE(doc->ListCurrentProgressionData.ContainsKey(MapEvent::Christmax));
    run.service->AddFragmentToProgress(5, MapEvent::Christmax);
    EXPECT_EQ(log.CountStartingWith("Can't add fragment to event without init it first: Christmax"), 1);
    EXPECT_FALSE(doc->ListCurrentProgressionData.ContainsKey(MapEvent::Christmax));
    // A road with no entry reports itself complete, so this answer alone does not prove that the
    // road was ever played.
    EXPECT_TRUE(run.service->IsCompleteProgress(MapEvent::Christmax));

    run.service->AddBonusFragmentToProgress(5, MapEvent::Christmax);
    // The count covers the whole log, so 2 means that the bonus path logged the same refusal once
    // more.
    EXPECT_EQ(log.CountStartingWith("Can't add fragment to event without init it first: Christmax"), 2);
}

TEST_F(ResultsTest, ABonusOnTheMainRoadLeavesTheLastMarkAndTheEnoughFlag) {
    doc->CurrentFragmentProgression = 3;
    doc->LastFragmentProgression = 1;
    doc->TargetFragmentProgression = 6;
    // Set by hand so that a bonus which touched the flag would be noticed.
    run.service->isEnoughFragment = false;
    // 3 + 10 is cut to the target of 6. IsCompleteProgress then says yes while the flag still says
    // no, so the flag cannot stand in for that call after a bonus.
    run.service->AddBonusFragmentToProgress(10, MapEvent::Default);
    EXPECT_EQ(doc->CurrentFragmentProgression, 6);
    EXPECT_EQ(doc->LastFragmentProgression, 1);
    EXPECT_FALSE(run.service->isEnoughFragment);
    EXPECT_TRUE(run.service->IsCompleteProgress());
}

TEST_F(ResultsTest, EndlessRunGoesOnUntilFinishedOrCappedAndEndsOnce) {
    // Neither finished nor at the cap, so the check leaves the run alone.
    doc->levelEndless = 3;
    run.service->CheckEndlessData();
    EXPECT_EQ(doc->levelEndless, 3);

    // A level of 10 counts as capped even though the run is not marked finished; level, points and
    // the fish list are all cleared together.
    doc->levelEndless = 10;
    doc->pointEndless = 40;
    doc->listEndlessMiniFish = {"a"};
    run.service->CheckEndlessData();
    EXPECT_EQ(doc->levelEndless, 0);
    EXPECT_EQ(doc->pointEndless, 0);
    EXPECT_TRUE(doc->listEndlessMiniFish.empty());
    EXPECT_FALSE(doc->isPlayingEndless);
    EXPECT_FALSE(doc->isFireEventEndless);  // reset with the rest, ready for the next run

    // A fresh run goes on; a finished one below the cap ends too.
    run.service->CheckEndlessData();
    EXPECT_FALSE(doc->isFireEventEndless);
    doc->levelEndless = 2;
    // Level 2 is well below the cap, so it is the finished mark that ends this run. The reset
    // clears the mark too, or the next run would be ended at its first check.
    doc->isFinishEndless = true;
    run.service->CheckEndlessData();
    EXPECT_EQ(doc->levelEndless, 0);
    EXPECT_FALSE(doc->isFinishEndless);
}

TEST_F(ResultsTest, HighestEndlessPointsRiseOnlyOnAStrictlyBetterRun) {
    // With the week already current, the rule for a new week stays out of this comparison.
    doc->weekCurrentEndless = DateTimeUtil::WeekOfYear(run.date->now);  // this week's best
    doc->pointEndless = 50;
    doc->pointHighestEndless = 50;
    run.service->CheckEndlessHighestPoint();
    // 50 against 50 is no improvement, so the time stays unset; an equal score does not get a
    // newer time.
    EXPECT_EQ(doc->timestampHighestEndless, 0);
    doc->pointEndless = 51;
    run.service->CheckEndlessHighestPoint();
    EXPECT_EQ(doc->pointHighestEndless, 51);
    EXPECT_GT(doc->timestampHighestEndless, 0);
}

TEST_F(ResultsTest, ARunInANewWeekIsComparedWithThatWeeksBestNotLastWeeks) {
    const int week = DateTimeUtil::WeekOfYear(run.date->now);
    // The stored best belongs to another week. It is dropped before the comparison, so 600 becomes
    // the best although 800 is higher.
    doc->weekCurrentEndless = week - 1;
    doc->pointHighestEndless = 800;
    doc->pointEndless = 600;
    run.service->CheckEndlessHighestPoint();
    EXPECT_EQ(doc->weekCurrentEndless, week);
    EXPECT_EQ(doc->pointHighestEndless, 600);
}

TEST_F(ResultsTest, MyLeaderboardEntryTruncatesTheBestAndStampsItOnce) {
    doc->UID = "u-7";
    doc->UName = "Finn";
    doc->FishIdSelected = "nemo";
    // The fraction is cut off, not rounded: 123.9 is sent as 123.
    doc->pointHighestEndless = 123.9f;
    UserPoint first = run.service->GetMyUserPoint();
    EXPECT_EQ(first.Point, 123);
    EXPECT_EQ(first.UID, "u-7");
    EXPECT_EQ(first.UName, "Finn");
    EXPECT_EQ(first.FishId, "nemo");
    EXPECT_TRUE(first.OtherData.empty());
    EXPECT_GT(first.Timestamp, 0);
    // Asking for the entry also changes the document: a best with no time yet is given one, and it
    // is stored.
    EXPECT_EQ(first.Timestamp, doc->timestampHighestEndless);
    // A stamped best keeps its time.
    run.date->now += std::chrono::hours(5);
    // The date has moved on by five hours, so a second stamping would give a different time.
    EXPECT_EQ(run.service->GetMyUserPoint().Timestamp, first.Timestamp);
}

TEST_F(ResultsTest, ANewWeekTakesTheLeaderboardsWeekAndStartsTheBestOver) {
    doc->pointHighestEndless = 80;
    doc->weekCurrentEndless = 9;
    auto* board = run.engine->CreateObject("Leaderboard")->AddComponent<LeaderboardManager>();
    // The week is taken from the board, so the document goes from 9 to 14, and the best of 80 is
    // set to 0 rather than carried over.
    board->CurrentWeekCount = 14;
    run.service->UpdateNewWeeklyData();
    EXPECT_EQ(doc->weekCurrentEndless, 14);
    EXPECT_EQ(doc->pointHighestEndless, 0);
}

TEST_F(ResultsTest, BattlePassDoublesWithABoostAndStopsAtTheLastLevel) {
    XmasEventItemData cheap;
    cheap.TicketType = XmasItemType::Premium;
    cheap.requireUnlock.fragmentTotal = 3110;
    cheap.requireUnlock.level = 31;
    config->FishDataConfig->XmasItemDatas = {cheap};
    doc->xmas.fragmentTotal = 3080;
    // Two boosted matches are left. The first turns 15 into 30, and 3080 + 30 is 3110, but the
    // total stops at 3100. Without the boost it would be 3095, short of that limit.
    doc->xmas.matchBoostFragmentCount = 2;
    run.service->UpdateXmasEvent(15);
    EXPECT_EQ(doc->xmas.curLevel, 31);
    EXPECT_FLOAT_EQ(doc->xmas.fragmentTotal, 3100);
    EXPECT_TRUE(doc->xmas.isDoneProgression);
    EXPECT_EQ(doc->xmas.matchBoostFragmentCount, 1);
    // With the pass already done the total stays where it is, yet the match still uses up the
    // second boost.
    run.service->UpdateXmasEvent(15);
    EXPECT_EQ(doc->xmas.matchBoostFragmentCount, 0);
    EXPECT_FLOAT_EQ(doc->xmas.fragmentTotal, 3100);
}

TEST_F(ResultsTest, BossLuckGrowsBySteps) {
    run.service->SetEventBossAppearLucky(5, false);
    run.service->SetEventBossAppearLucky(5, false);
    EXPECT_EQ(doc->EventBossAppearLucky, 10);
    // With true the step is ignored: the luck goes from 10 to 0, not to 5 or 15.
    run.service->SetEventBossAppearLucky(5, true);
    EXPECT_EQ(doc->EventBossAppearLucky, 0);
}
