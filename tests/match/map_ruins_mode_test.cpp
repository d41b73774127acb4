// The ruins map's big-boss runs: every run, the first one too, sets the flag that
// one is under way, so no second run starts over it, and the flag clears when the
// crossing time is over; on the real spawner, the crossing's timing, the three
// bosses after it, the killable big boss and a killed big boss forgotten at once.
#include "../fish/bot_world.h"
#include "../framework/test_engine.h"

#include "engine/core/object.h"
#include "fish/bot_controller.h"
#include "match/map_ruins_mode.h"

#include <gtest/gtest.h>

namespace {

struct RuinsRun {
    testing_support::TestEngine t;
    MapRuinsMode* mode = t->CreateObject("Ruins")->AddComponent<MapRuinsMode>();
    void Seconds(double s) { t.Frames(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace

TEST(MapRuinsMode, TooFewKillsAt31SecondsStartRunsOnlyOnceTheThreeBossesCame) {
    struct Case {
        bool bossesSpawned;
        float secondsLeft;
        bool runs;
    } cases[] = {{false, 31, false}, {true, 32, false}, {true, 31, true}, {true, 5, true}};
    for (const Case& c : cases) {
        RuinsRun r;
        r.mode->isBeginEvent = true;
        r.mode->spawnBossFirstTime = c.bossesSpawned;
        r.mode->Step(c.secondsLeft, 2);
        EXPECT_EQ(r.mode->isSpawnBoss, c.runs) << c.bossesSpawned << " " << c.secondsLeft;
    }
}

// The same mode on the real spawner and match driver, with its big boss.
namespace {

struct RuinsMatch {
    testing_bots::BotWorld w;
    MapRuinsMode* mode = nullptr;
    static testing_bots::BotWorldOptions Options(int pool) {
        testing_bots::BotWorldOptions o;
        o.mapId = "ruins";
        o.botPool = pool;
        return o;
    }
    explicit RuinsMatch(int pool = 6) : w(Options(pool)) {
        if (const MapData* map = w.tables.config->FishDataConfig->GetMapById("ruins")) w.spawner->CurrentMapData = *map;
        mode = w.E().CreateObject("MapRuinsMode")->AddComponent<MapRuinsMode>();
    }
};

}  // namespace

TEST(MapRuinsMode, AKilledBigBossIsForgottenSoTheRunsEndLeavesTheBotThatTookItsObjectAlone) {
    RuinsMatch r(1);
    r.mode->StartRun();
    r.w.Seconds(3.6);
    BotController* boss = r.mode->LiveBigBoss();
    ASSERT_TRUE(boss);
    EXPECT_TRUE(r.mode->IsCrossing());
    EXPECT_FALSE(boss->CanCatch()) << "untouchable without three kills in time";
    EXPECT_EQ(boss->CurBladeLevel, 3);
    boss->Killed(nullptr);
    r.w.Frames(1);
    EXPECT_FALSE(r.mode->botController) << "the reference goes at the death";
    EXPECT_EQ(r.mode->bigBossKilled, 1);
    r.w.Seconds(0.5);  // remains, then back to the pool
    r.w.spawner->CreateBot(500, false);
    BotController* innocent = r.w.spawner->botList.at("500").Get();
    ASSERT_EQ(innocent, boss) << "the pooled object went to a new bot";
    glm::vec2 at = innocent->Position();
    r.w.Seconds(10);
    EXPECT_FALSE(r.mode->isSpawnBoss) << "the run is over";
    EXPECT_FALSE(innocent->isDead);
    EXPECT_TRUE(innocent->GetObject().ActiveInHierarchy()) << "not returned to the pool by the run's end";
    EXPECT_EQ(innocent->Position(), at) << "not moved by the crossing";
    EXPECT_EQ(r.mode->crossingsDone, 0);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(MapRuinsMode, ThreeKillsWithAtLeast31SecondsLeftMakeTheNextBigBossKillable) {
    struct Case {
        float secondsLeft;
        bool killable;
    } cases[] = {{32, true}, {31, true}, {30, false}};
    for (const Case& c : cases) {
        RuinsMatch r;
        r.mode->isBeginEvent = r.mode->spawnBossFirstTime = true;
        r.w.spawner->killBossCount = 3;
        r.mode->Step(c.secondsLeft, 3);
        ASSERT_TRUE(r.mode->isSpawnBoss) << c.secondsLeft;
        r.w.Seconds(3.6);
        BotController* boss = r.mode->LiveBigBoss();
        ASSERT_TRUE(boss) << c.secondsLeft;
        EXPECT_EQ(boss->CanCatch(), c.killable) << c.secondsLeft;
        EXPECT_EQ(boss->HasSkill(SkillEnum::ImmortalForever), !c.killable) << c.secondsLeft;
    }
}

TEST(MapRuinsMode, InATwoMinuteMatchTheBigBossCrossesFrom81AndAHalfTo71AndAHalfSecondsLeftThenThreeBossesCome) {
    RuinsMatch r;
    r.w.driver->timeGamePlay = r.w.driver->totalTimeGamePlay = 90;
    // The driver's clock runs; the spawner waits for a ready state it never sees.
    r.w.driver->CurState(GameState::Playing);
    auto secondsLeft = [&] { return r.w.driver->TimeGamePlay(); };
    while (secondsLeft() > 85.02f) r.w.Frames(1);
    EXPECT_FALSE(r.mode->isBeginEvent);
    r.w.Frames(2);
    EXPECT_TRUE(r.mode->isBeginEvent);
    while (secondsLeft() > 81.55f) r.w.Frames(1);
    EXPECT_FALSE(r.mode->LiveBigBoss());
    while (secondsLeft() > 81.4f) r.w.Frames(1);
    ASSERT_TRUE(r.mode->LiveBigBoss());
    EXPECT_TRUE(r.mode->IsCrossing());
    EXPECT_EQ(r.w.Bosses(), 0) << "the big boss is no fish of the spawner's list";
    while (secondsLeft() > 71.55f) r.w.Frames(1);
    EXPECT_TRUE(r.mode->IsCrossing());
    EXPECT_FALSE(r.mode->spawnBossFirstTime);
    while (secondsLeft() > 71.4f) r.w.Frames(1);
    EXPECT_FALSE(r.mode->IsCrossing());
    EXPECT_EQ(r.mode->crossingsDone, 1);
    EXPECT_TRUE(r.mode->spawnBossFirstTime);
    EXPECT_EQ(r.w.Bosses(), 3);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(MapRuinsMode, EveryRunSetsTheFlagAndNoRunStartsOverAnother) {
    RuinsMatch r;
    r.mode->Step(90, 0);
    EXPECT_FALSE(r.mode->isSpawnBoss) << "before 85 s left nothing starts";
    r.mode->Step(85, 0);
    EXPECT_TRUE(r.mode->isBeginEvent);
    EXPECT_TRUE(r.mode->isSpawnBoss) << "the first run sets the flag as the later ones do";
    // Three boss kills while the first run crosses start no second run.
    r.w.Seconds(5);
    r.mode->Step(80, 3);
    EXPECT_TRUE(r.mode->isKill3BossInTime);
    r.w.Seconds(8);
    EXPECT_TRUE(r.mode->isSpawnBoss) << "still the first run: 3.5 s of warning and a 10 s crossing";
    r.w.Seconds(1);
    EXPECT_FALSE(r.mode->isSpawnBoss) << "over after 13.5 s";
    // Now the kills start the next run at once.
    r.mode->Step(66, 3);
    EXPECT_TRUE(r.mode->isSpawnBoss);
}
