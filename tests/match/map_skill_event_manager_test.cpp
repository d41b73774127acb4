// The laboratory's timed events on the real spawner and match driver: the schedule,
// the skill given to every non-boss fish at activation and taken back at the end,
// bots spawned in the warning and in the event, and the event's own bot, which a
// finished event must not find again in a pooled object that went to another bot.
#include "../fish/bot_world.h"

#include "data/game_config_manager.h"
#include "match/map_skill_event_manager.h"

#include <algorithm>
#include <map>

using testing_bots::BotWorld;
using testing_bots::BotWorldOptions;

namespace {

int Carried(const FishBehavior& fish, SkillEnum skill) {
    const auto& skills = fish.Data.FishData.Skills;
    return static_cast<int>(std::count(skills.begin(), skills.end(), skill));
}

// A laboratory match whose spawner and fish stand still (neither the driver nor the
// fish see a match in play, so no bot kills another), with one
// schedule row due at once (the routine waits its first 9 s), 2 s of warning and
// 13 s of event, and only the given event to draw.
struct LabWorld {
    BotWorld w;
    MapSkillEventManager* events = nullptr;

    static BotWorldOptions Options(int pool) {
        BotWorldOptions o;
        o.mapId = "laboratory";
        o.botPool = pool;
        return o;
    }
    LabWorld(MapSkillEventEnum only, int pool = 6) : w(Options(pool)) {
        w.service->FirebaseRemoteConfig.MapSkillEventData = {{5000, 2, 13}};
        if (const MapData* map = w.tables.config->FishDataConfig->GetMapById("laboratory"))
            w.spawner->CurrentMapData = *map;
        events = w.E().CreateObject("MapSkillEventManager")->AddComponent<MapSkillEventManager>();
        events->MapSkillConfig = {only};
        w.Frames(1);
    }
    BotController* Bot(int id) {
        w.spawner->CreateBot(id, false);
        return w.spawner->botList.at(std::to_string(id)).Get();
    }
};

}  // namespace

TEST(MapSkillEventManager, AnEventsSkillGoesToEveryNonBossFishAtActivationAndComesOffAtTheEnd) {
    LabWorld lab(MapSkillEventEnum::SnowFall);
    ASSERT_TRUE(lab.events->IsMapSkillEvent);
    const SkillEnum skill = SkillEnum::RushSpawnChillyWave;
    BotController* early = lab.Bot(300);
    BotController* owner = lab.Bot(301);
    owner->AddSkill(skill, false);  // it had the skill before the event
    BotController* boss = lab.w.spawner->SpawnBoss();
    ASSERT_TRUE(boss);
    std::map<const FishBehavior*, int> before;
    for (BotController* b : lab.w.Bots()) before[b] = Carried(*b, skill);

    lab.w.Seconds(8.9);
    EXPECT_FALSE(lab.events->IsEventRunning()) << "nothing in the first 9 s";
    lab.w.Seconds(0.2);
    ASSERT_TRUE(lab.events->IsEventRunning());
    EXPECT_EQ(lab.events->curMapSkill, MapSkillEventEnum::SnowFall);
    EXPECT_FALSE(lab.events->IsEventActive());
    EXPECT_EQ(Carried(*early, skill), before[early]) << "the warning gives nothing yet";

    // Spawned during the warning: activation gives it the skill once, like everyone.
    BotController* inWarning = lab.Bot(302);
    auto record = lab.w.tables.Fish().GetFishById(inWarning->Data.FishData.Id);
    ASSERT_TRUE(record);
    int inWarningBefore = static_cast<int>(std::count(record->Skills.begin(), record->Skills.end(), skill));
    EXPECT_EQ(Carried(*inWarning, skill), inWarningBefore) << "no skill on arrival during the warning";
    lab.w.Seconds(2);
    ASSERT_TRUE(lab.events->IsEventActive());
    EXPECT_EQ(Carried(*early, skill), before[early] + 1);
    EXPECT_EQ(Carried(*owner, skill), before[owner] + 1) << "added even when present";
    EXPECT_EQ(Carried(*inWarning, skill), inWarningBefore + 1) << "once, not twice";
    EXPECT_EQ(Carried(*boss, skill), before[boss]) << "bosses gain nothing";

    // Spawned during the event: it gets the skill on arrival.
    BotController* during = lab.Bot(303);
    int duringNow = Carried(*during, skill);
    ASSERT_GE(duringNow, 1);

    lab.w.Seconds(13);
    EXPECT_FALSE(lab.events->IsEventRunning());
    EXPECT_EQ(lab.events->curEventCount, 1);
    EXPECT_EQ(Carried(*early, skill), before[early]);
    EXPECT_EQ(Carried(*owner, skill), before[owner]) << "one occurrence taken, the fish's own kept";
    EXPECT_EQ(Carried(*inWarning, skill), inWarningBefore) << "nothing left over from the warning";
    EXPECT_EQ(Carried(*during, skill), duringNow - 1);
    EXPECT_EQ(Carried(*boss, skill), before[boss]);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(MapSkillEventManager, AKilledGangBossLeavesTheEventWithNothingToRemoveFromTheBotThatTookItsObject) {
    LabWorld lab(MapSkillEventEnum::BossKiller, 1);
    lab.w.Seconds(11.2);
    ASSERT_TRUE(lab.events->IsEventActive());
    BotController* boss = lab.events->LiveEventBot();
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->Data.IsBoss);
    EXPECT_TRUE(boss->HasSkill(SkillEnum::SpawnMiniBoss));

    boss->Killed(nullptr);
    EXPECT_EQ(lab.events->LiveEventBot(), nullptr) << "the reference goes at the death";
    lab.w.Seconds(0.5);  // remains, then back to the pool
    BotController* innocent = lab.Bot(400);
    ASSERT_EQ(innocent, boss) << "the pooled object went to a new bot";
    lab.w.Seconds(13);
    EXPECT_FALSE(lab.events->IsEventRunning());
    EXPECT_FALSE(innocent->isDead) << "the end of the event removes nobody";
    EXPECT_TRUE(innocent->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(lab.w.spawner->botList.count("400"));
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(MapSkillEventManager, ABountyFishThatSurvivesBecomesAnOrdinaryFishAndAGangBossThatSurvivesIsRemoved) {
    {
        LabWorld lab(MapSkillEventEnum::FishHunting);
        lab.w.Seconds(11.2);
        BotController* bounty = lab.events->LiveEventBot();
        ASSERT_TRUE(bounty);
        EXPECT_TRUE(bounty->Data.IsFishEvent);
        EXPECT_EQ(bounty->Data.CoinPlus, 50);
        BotController* during = lab.Bot(410);
        auto record = lab.w.tables.Fish().GetFishById(during->Data.FishData.Id);
        ASSERT_TRUE(record);
        EXPECT_EQ(during->Data.FishData.Skills, record->Skills) << "fish hunting gives no skill";
        lab.w.Seconds(13);
        EXPECT_FALSE(bounty->Data.IsFishEvent);
        EXPECT_FALSE(bounty->isDead);
    }
    {
        LabWorld lab(MapSkillEventEnum::BossKiller);
        lab.w.Seconds(11.2);
        BotController* boss = lab.events->LiveEventBot();
        ASSERT_TRUE(boss);
        std::string id = boss->BotID;
        lab.w.Seconds(13);
        EXPECT_TRUE(boss->isDead);
        EXPECT_FALSE(lab.w.spawner->botList.count(id));
    }
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(MapSkillEventManager, TheDefaultScheduleAnnouncesThreeDifferentEventsAt80_50And20SecondsLeft) {
    BotWorldOptions o;
    o.mapId = "laboratory";
    BotWorld w(o);
    if (const MapData* map = w.tables.config->FishDataConfig->GetMapById("laboratory")) w.spawner->CurrentMapData = *map;
    w.driver->timeGamePlay = w.driver->totalTimeGamePlay = 120;
    auto* events = w.E().CreateObject("MapSkillEventManager")->AddComponent<MapSkillEventManager>();
    w.Frames(1);
    // Only the driver's clock runs; the spawner waits for a ready state it never sees.
    w.driver->CurState(GameState::Playing);
    std::vector<std::pair<float, MapSkillEventEnum>> announced;
    for (int frame = 0; frame < 118 * 60; ++frame) {
        bool was = events->IsEventRunning();
        w.Frames(1);
        if (!was && events->IsEventRunning()) announced.emplace_back(w.driver->TimeGamePlay(), *events->curMapSkill);
        if (w.driver->CurState() != GameState::Playing) break;
    }
    ASSERT_EQ(announced.size(), 3u);
    const float due[] = {80, 50, 20};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(announced[i].first, due[i], 0.05f) << i;
    EXPECT_NE(announced[0].second, announced[1].second);
    EXPECT_NE(announced[1].second, announced[2].second);
    EXPECT_NE(announced[0].second, announced[2].second);
}
