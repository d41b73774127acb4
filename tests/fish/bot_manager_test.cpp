// The spawner: opening bots and the top-up clock, the cap by player level, the main
// boss's arrival and return, levels, names and equipment drawn from the tables (the
// same seed giving the same bots), boss levels by the player's kills, rarities by
// weight, and bots taken again from the pool.
#include "bot_world.h"

#include "data/game_config_manager.h"
#include "match/ui/ui_game_play.h"

#include <map>
#include <set>
#include <tuple>
#include "../support/saved_document_access.h"

using testing_bots::BotWorld;
using testing_bots::BotWorldOptions;

namespace {

int RegularBots(const BotWorld& w) {
    int n = 0;
    for (BotController* bot : w.Bots()) n += !bot->Data.IsBoss;
    return n;
}

// The driver plays while the fish stand still, so no bot kills another and the
// counts follow the spawner's clock alone.
void StartStill(BotWorld& w) {
    w.driver->CurState(GameState::ReadyToPlay);
    w.driver->CurState(GameState::Playing);
}

}  // namespace

TEST(BotManager, SixOpenTheMatchThenOneEveryIntervalUpToTheCap) {
    BotWorld w;
    w.driver->CurState(GameState::ReadyToPlay);
    EXPECT_EQ(w.spawner->CurBot, 6);
    ASSERT_EQ(w.Bots().size(), 6u);
    std::set<std::string> ids;
    for (BotController* bot : w.Bots()) ids.insert(bot->BotID);
    EXPECT_EQ(ids, (std::set<std::string>{"100", "101", "102", "103", "104", "105"}));
    for (BotController* bot : w.Bots()) EXPECT_TRUE(w.driver->PlayerList.Contains(bot->BotID));

    // Nothing more until play begins.
    w.Seconds(3);
    EXPECT_EQ(RegularBots(w), 6);
    w.driver->CurState(GameState::Playing);
    const std::vector<std::pair<double, int>> clock{{1.9, 6}, {0.2, 7}, {1.9, 7}, {0.2, 8}, {2, 9}, {2, 10}, {6, 10}};
    double at = 0;
    for (auto [step, expected] : clock) {
        w.Seconds(step);
        at += step;
        EXPECT_EQ(RegularBots(w), expected) << "at " << at << " s of play";
    }
    EXPECT_EQ(w.spawner->CurBot, 10);
}

TEST(BotManager, TheCapGrowsOneBotForEveryFourPlayerLevelsUpToFourMore) {
    BotWorld w;
    const std::vector<std::pair<int, int>> cases{{0, 10}, {3, 10}, {4, 11}, {15, 13}, {16, 14}, {40, 14}};
    for (auto [level, cap] : cases) {
        EditDocument(*w.users).Level = level;
        EXPECT_EQ(w.spawner->maxBot(), cap) << "level " << level;
    }
}

TEST(BotManager, TheMainBossSoundsItsSirenAtTenSecondsAndArrivesAtThirteenAndAHalf) {
    BotWorldOptions tutorial;
    tutorial.playedMatches = 1;  // the second of the three tutorial matches
    BotWorld w(tutorial);
    ASSERT_GE(w.service->TutorialSession(), 0);
    // The head-up display's boss warning.
    engine::Object* hud = w.E().CreateObject("UIGamePlay");
    auto* display = hud->AddComponent<UIGamePlay>();
    display->BossAppear = w.E().CreateObject("BossAppear", hud);
    display->BossAppear->SetActive(false);
    w.driver->UIGame = display;
    StartStill(w);
    w.Seconds(9.9);
    EXPECT_FALSE(w.spawner->IsMainBossCreating());
    w.Seconds(0.2);
    EXPECT_TRUE(w.spawner->IsMainBossCreating());
    EXPECT_FALSE(display->BossAppear->ActiveSelf());
    w.Seconds(0.5);
    EXPECT_TRUE(display->BossAppear->ActiveSelf());  // half a second after the siren
    w.Seconds(2.8);
    EXPECT_EQ(w.Bosses(), 0);
    w.Seconds(0.2);
    ASSERT_EQ(w.Bosses(), 1);
    EXPECT_FALSE(w.spawner->IsMainBossCreating());
    BotController* boss = w.spawner->botList.at(w.spawner->mainBossId).Get();
    EXPECT_TRUE(boss->Data.IsBoss);
    EXPECT_EQ(boss->Data.Name, "Boss Reef Warden");
    EXPECT_EQ(boss->Data.FishData.Id, "reefBoss");
    EXPECT_TRUE(w.driver->PlayerList.Contains(boss->BotID));
    // Bosses never count among the regular bots.
    EXPECT_EQ(w.spawner->CurBot, 10);
}

TEST(BotManager, ABossDeathLowersTheCountAndBringsTheNextBossTenSecondsLater) {
    BotWorld w;
    StartStill(w);
    w.Seconds(14);
    ASSERT_EQ(w.Bosses(), 1);
    ASSERT_EQ(w.spawner->CurBot, 10);
    std::string bossId = w.spawner->mainBossId;
    w.spawner->botList.at(bossId)->ForceKilled();
    EXPECT_FALSE(w.spawner->botList.count(bossId));
    EXPECT_FALSE(w.driver->PlayerList.Contains(bossId));
    EXPECT_TRUE(w.spawner->mainBossId.empty());
    EXPECT_EQ(w.spawner->CurBot, 9);
    // A regular bot makes up for the boss one interval later.
    w.Seconds(2.1);
    EXPECT_EQ(w.spawner->CurBot, 10);
    EXPECT_EQ(RegularBots(w), 11);
    // The boss clock restarted at 10 s: the siren at 10 s, the boss 3.5 s after.
    w.Seconds(7.8);
    EXPECT_FALSE(w.spawner->IsMainBossCreating());
    w.Seconds(0.3);
    EXPECT_TRUE(w.spawner->IsMainBossCreating());
    w.Seconds(3.6);
    EXPECT_EQ(w.Bosses(), 1);
    EXPECT_FALSE(w.spawner->mainBossId.empty());
    EXPECT_NE(w.spawner->mainBossId, bossId);
}

TEST(BotManager, TheMainBossClockStandsWhileTheMatchIsPaused) {
    BotWorld w;
    StartStill(w);
    w.Seconds(6);
    w.driver->CurState(GameState::Pausing);
    w.Seconds(20);
    EXPECT_FALSE(w.spawner->IsMainBossCreating());
    EXPECT_EQ(w.Bosses(), 0);
    w.driver->CurState(GameState::Playing);
    w.Seconds(3.9);
    EXPECT_FALSE(w.spawner->IsMainBossCreating());
    w.Seconds(0.2);
    EXPECT_TRUE(w.spawner->IsMainBossCreating());
}

TEST(BotManager, TimedBossWavesGrowLuckierWithEveryMissedRow) {
    BotWorld w;
    MapData& map = *w.tables.Fish().GetMapById("default");
    // A row that always misses, then one that hits only with the luck it left.
    map.BossAppearInterval = {BossAppearIntervalData{3598, -1, 1, 0, 0}, BossAppearIntervalData{3596, 96, 1, 2, 7}};
    EditDocument(*w.users).EventBossAppearLucky = 0;
    StartStill(w);
    w.Seconds(2.2);
    EXPECT_EQ(w.users->userData->EventBossAppearLucky, 5);
    EXPECT_EQ(w.Bosses(), 0);
    w.Seconds(2.0);  // the second row's siren; its bosses 3.5 s later
    w.Seconds(3.3);
    EXPECT_EQ(w.Bosses(), 0);
    w.Seconds(0.4);
    std::vector<BotController*> wave;
    for (BotController* bot : w.Bots())
        if (bot->Data.IsBoss) wave.push_back(bot);
    ASSERT_EQ(wave.size(), 3u);
    for (BotController* boss : wave) EXPECT_EQ(boss->Data.CoinPlus, 7);
    // The row's first boss grew by half; its children did not.
    EXPECT_NEAR(wave[0]->CurScale - wave[1]->CurScale, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(wave[1]->CurScale, wave[2]->CurScale);
    EXPECT_EQ(w.users->userData->EventBossAppearLucky, 0);
}

TEST(BotManager, ARoomMatchSpawnsNoBotOrBossOfThisDeviceAlone) {
    BotWorldOptions options;
    options.mode = GameMode::Multiplayer;
    BotWorld w(options);
    MapData& map = *w.tables.Fish().GetMapById("default");
    map.BossAppearInterval = {BossAppearIntervalData{3598, 100, 1, 2, 7}};
    StartStill(w);
    w.Seconds(12);
    EXPECT_EQ(w.Bosses(), 0);
    EXPECT_EQ(RegularBots(w), 0);
}

TEST(BotManager, TutorialSessionsDrawOnlyTheWeakerHalfOfTheLevels) {
    const std::vector<BotLevelBase> levels = BotWorld().tables.config->BotLevelConfig->BotLevels;
    ASSERT_EQ(levels.size(), 10u);
    auto drawnIndices = [&](int played) {
        BotWorldOptions options;
        options.playedMatches = played;
        BotWorld w(options);
        w.spawner->playerKillCount = 20;
        w.spawner->InitBotWithRandomStar(10);
        std::set<int> indices;
        for (BotController* bot : w.Bots())
            for (std::size_t i = 0; i < levels.size(); ++i)
                if (levels[i].Level == bot->BotLevel.Level) indices.insert(static_cast<int>(i));
        return indices;
    };
    // Twenty kills: the top four of the whole table, or of its weaker half.
    for (int i : drawnIndices(10)) EXPECT_TRUE(i >= 6 && i <= 9) << i;
    for (int i : drawnIndices(0)) EXPECT_TRUE(i >= 1 && i <= 4) << i;
}

TEST(BotManager, NamesLevelsAndEquipmentComeFromTheTablesAndTheSeed) {
    using Identity = std::tuple<std::string, std::string, std::string, std::string, std::string, float, float>;
    auto match = [](std::uint64_t seed) {
        BotWorld w;
        w.E().RandomSource().Reseed(seed);
        w.tables.config->BotNameConfig->RandomNewBotName("us");
        w.driver->CurState(GameState::ReadyToPlay);
        std::vector<Identity> bots;
        std::vector<std::string> tableNames;
        for (const NameInfo& n : w.tables.config->BotNameConfig->botNameList) tableNames.push_back(n.Name);
        for (BotController* bot : w.Bots()) {
            glm::vec2 p = bot->Position();
            bots.emplace_back(bot->Data.Name, bot->Data.FishData.Id, bot->Data.BladeData.Id, bot->Data.TrailData.Id,
                              bot->BotLevel.Level, p.x, p.y);
            EXPECT_NE(std::find(tableNames.begin(), tableNames.end(), bot->Data.Name), tableNames.end()) << bot->Data.Name;
            EXPECT_TRUE(bot->Data.CountryCode.empty());  // offline bots show no flag
            EXPECT_FALSE(bot->Data.FishData.Id.empty());
            EXPECT_FALSE(bot->Data.BladeData.Id.empty());
        }
        return bots;
    };
    std::vector<Identity> first = match(11), again = match(11), other = match(12);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    std::set<std::string> names;
    for (const Identity& bot : first) names.insert(std::get<0>(bot));
    EXPECT_EQ(names.size(), first.size());  // a name is not given twice while its bot lives
}

TEST(BotManager, ADeadBotsNameGoesBackToThePoolAndOnlineBotsKeepTheirCountry) {
    BotWorldOptions online;
    online.mode = GameMode::Online;
    BotWorld w(online);
    w.spawner->InitBotWithRandomStar(1);
    BotController* bot = w.Bots().front();
    EXPECT_FALSE(bot->Data.CountryCode.empty());
    std::size_t pooled = w.spawner->botNameList.size();
    std::string name = bot->Data.Name;
    bot->ForceKilled();
    ASSERT_EQ(w.spawner->botNameList.size(), pooled + 1);
    EXPECT_EQ(w.spawner->botNameList.back().Name, name);
    EXPECT_EQ(w.spawner->CurBot, 0);
}

TEST(BotManager, BossLevelsFollowThePlayersKills) {
    BotWorld w;
    const auto& bosses = w.tables.config->BotLevelConfig->BossLevels;
    ASSERT_EQ(bosses.size(), 4u);
    w.driver->CurState(GameState::ReadyToPlay);
    const std::vector<std::pair<int, int>> cases{{0, 0}, {11, 0}, {12, 1}, {18, 2}, {24, 3}, {100, 3}};
    for (auto [kills, index] : cases) {
        w.spawner->playerKillCount = kills;
        BotController* boss = w.spawner->SpawnBoss();
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->BotLevel.Level, bosses[index].Level) << kills << " kills";
        EXPECT_EQ(boss->CurKill, kills);  // generated heads, one per player kill
    }
}

TEST(BotManager, RaritiesAreDrawnByTheirWeights) {
    BotWorld w;
    EXPECT_EQ(w.spawner->GetItemRate(), ItemRate::Normal);  // no map yet: no rows
    w.spawner->CurrentMapData = *w.tables.Fish().GetMapById("atlantic");  // weights 70, 25, 5
    std::map<ItemRate, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[w.spawner->GetItemRate()];
    EXPECT_NEAR(counts[ItemRate::Normal], 2800, 150);
    EXPECT_NEAR(counts[ItemRate::Rare], 1000, 120);
    EXPECT_NEAR(counts[ItemRate::Legend], 200, 60);
}

TEST(BotManager, ADeadBotsObjectIsTakenAgainFromThePoolAsANewFish) {
    BotWorldOptions options;
    options.botPool = 1;
    BotWorld w(options);
    w.match.state = GameState::Playing;
    w.spawner->InitBotWithRandomStar(1);
    BotController* first = w.Bots().front();
    std::string firstId = first->BotID;
    first->Killed(nullptr);
    EXPECT_TRUE(first->isDead);
    w.Seconds(0.5);  // remains, then back to the pool
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    w.spawner->InitBotWithRandomStar(1);
    ASSERT_EQ(w.Bots().size(), 1u);
    BotController* second = w.Bots().front();
    EXPECT_EQ(second, first);  // the same pooled object
    EXPECT_NE(second->BotID, firstId);
    EXPECT_FALSE(second->isDead);
    EXPECT_TRUE(second->isInited);
    EXPECT_TRUE(second->GetObject().ActiveInHierarchy());
    EXPECT_EQ(second->curTargetType, TargetEnum::None);
    EXPECT_TRUE(second->fishRenderer->fishBody);
    w.Seconds(1);
    EXPECT_FALSE(second->isDead);
}
