// The ruins map's big-boss runs: every run, the first one too, sets the flag that
// one is under way, so no second run starts over it, and the flag clears when the
// crossing time is over.
#include "../framework/test_engine.h"

#include "engine/core/object.h"
#include "match/map_ruins_mode.h"

#include <gtest/gtest.h>

namespace {

struct RuinsRun {
    testing_support::TestEngine t;
    MapRuinsMode* mode = t->CreateObject("Ruins")->AddComponent<MapRuinsMode>();
    void Seconds(double s) { t.Frames(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace

TEST(MapRuinsMode, EveryRunSetsTheFlagAndNoRunStartsOverAnother) {
    RuinsRun r;
    r.mode->Step(90, 0);
    EXPECT_FALSE(r.mode->isSpawnBoss) << "before 85 s left nothing starts";
    r.mode->Step(85, 0);
    EXPECT_TRUE(r.mode->isBeginEvent);
    EXPECT_TRUE(r.mode->isSpawnBoss) << "the first run sets the flag as the later ones do";
    // Three boss kills while the first run crosses start no second run.
    r.Seconds(5);
    r.mode->Step(80, 3);
    EXPECT_TRUE(r.mode->isKill3BossInTime);
    r.Seconds(8);
    EXPECT_TRUE(r.mode->isSpawnBoss) << "still the first run: 3.5 s of warning and a 10 s crossing";
    r.Seconds(1);
    EXPECT_FALSE(r.mode->isSpawnBoss) << "over after 13.5 s";
    // Now the kills start the next run at once.
    r.mode->Step(66, 3);
    EXPECT_TRUE(r.mode->isSpawnBoss);
}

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
