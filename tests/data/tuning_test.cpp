// Gameplay and bot tuning: combo points, companion buckets, the per-match bot lists
// and the drawn bot names.
#include "data/bot_level_config.h"
#include "data/bot_name_config.h"
#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/game_play_config.h"
#include "data_fixture.h"
#include "engine/serial/record_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using testing_data::MakeBlade;
using testing_data::MakeFish;
using testing_support::LogLines;
using testing_support::TestEngine;

// A combo of n reads entry n - 1 of the list, clamped at both ends. Combos 0 and 1 both give the
// first entry, 50, combo 3 gives 150, and combo 9 runs past the five entries and gives the last,
// 250.
TEST(GamePlayConfig, ComboPointsClampToTheList) {
    GamePlayConfig config;
    config.ComboInfo.PointPerCombo = {50, 100, 150, 200, 250};
    EXPECT_EQ(config.GetFishPointFromCombo(0), 50);
    EXPECT_EQ(config.GetFishPointFromCombo(1), 50);
    EXPECT_EQ(config.GetFishPointFromCombo(3), 150);
    EXPECT_EQ(config.GetFishPointFromCombo(9), 250);
    EXPECT_EQ(config.GetFishPointWhenGenerator(), 50);

    LogLines log;
    // The log is captured only from here on, so the single error counted below belongs to the one
    // call made with an empty list. That call still answers 50, so callers get a usable score
    // along with the error.
    config.ComboInfo.PointPerCombo.clear();
    EXPECT_EQ(config.GetFishPointWhenGenerator(), 50);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "Null here");
}

TEST(GamePlayConfig, AStoredTuningOmittingFieldsKeepsTheirDefaults) {
    GamePlayConfig config;
    ASSERT_TRUE(engine::serial::ReadOver(R"({"TimeMatch":90,"ComboInfo":{"PointPerCombo":[10]}})", config));
    EXPECT_EQ(config.TimeMatch, 90);
    EXPECT_EQ(config.CameraSpeed, 24);
    // A list in the text replaces the stored one as a whole; it is neither appended to nor merged
    // entry by entry.
    EXPECT_EQ(config.ComboInfo.PointPerCombo, std::vector<int>{10});
    // The combo record given in the text starts from its own defaults.
    EXPECT_EQ(config.ComboInfo.SkillBonusMaxCombo, SkillEnum::DefaultMaxComboBuff);
    EXPECT_EQ(config.ComboInfo.ComboDuration, 3);
}

TEST(BotLevelConfig, CompanionCountFollowsThePercentBuckets) {
    BotLevelConfig config;
    // Each pair is a companion count and its percentage, and the percentages add up in list order.
    // A draw of 10 falls under 30 and gives 2, 45 falls between 30 and 80 and gives 1, and 85 is
    // past the total of 80 and gives none.
    config.BotMinifishs = {{2, 30}, {1, 50}};
    EXPECT_EQ(config.NumberOfMinifishForDraw(10), 2);
    EXPECT_EQ(config.NumberOfMinifishForDraw(45), 1);
    EXPECT_EQ(config.NumberOfMinifishForDraw(85), 0);

    LogLines log;
    // Here the running total reaches 120. The draw of 95 is past the first 80 but under 120, so
    // the second bucket still answers with 4 and the bad sum is only logged.
    config.BotMinifishs = {{3, 80}, {4, 40}};
    EXPECT_EQ(config.NumberOfMinifishForDraw(95), 4);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Sum should < 100"});
}

TEST(BotLevelConfig, BotListsFollowSessionsRoadAndOwnership) {
    TestEngine t;
    FishDataConfig fish;
    FishAssetsConfig assets;
    BotLevelConfig config;
    for (int i = 0; i < 25; ++i) {
        std::string id = "fish" + std::to_string(i);
        fish.FishDatas.push_back(MakeFish(id));
        config.BotAppears.push_back({id, 1, 0, 0});
    }
    config.BotAppears.push_back({"late", 3, 0, 0});
    config.BotAppears.push_back({"farRoad", 1, 0, 5});
    // The blade rows and blade assets overlap only in part, to tell the two result lists apart.
    // The bots' blades follow the assets, so katana appears without a row; the legend list follows
    // the rows' rate, so riven appears without an asset.
    fish.BladeDatas = {MakeBlade("steel"), MakeBlade("demon", ItemRate::Legend), MakeBlade("riven", ItemRate::Legend)};
    for (const char* id : {"steel", "katana", "demon"}) {
        BladeAsset a;
        a.Id = id;
        assets.BladeAssets.push_back(a);
    }
    // The context holds the addresses of the two local tables, so they must outlive each draw made
    // with it.
    BotAppearContext context{&fish, &assets, 3, [](const std::string& id) { return id != "fish4"; }};

    config.RandomBotAppear(2, context);
    std::set<std::string> drawn(config.BotList().begin(), config.BotList().end());
    EXPECT_EQ(config.BotList().size(), 10u);
    // Ten entries in the set as well as in the list show that no fish was drawn twice from the 25
    // candidates.
    EXPECT_EQ(drawn.size(), 10u);
    EXPECT_FALSE(drawn.count("late"));     // needs three played matches
    EXPECT_FALSE(drawn.count("farRoad"));  // needs road position 4 or more
    EXPECT_EQ(std::set<std::string>(config.BotBladeList().begin(), config.BotBladeList().end()),
              (std::set<std::string>{"steel", "katana", "demon"}));
    EXPECT_EQ(std::set<std::string>(config.bladeLegendList.begin(), config.bladeLegendList.end()),
              (std::set<std::string>{"demon", "riven"}));
    EXPECT_EQ(config.BotLockedList(), std::vector<std::string>{"fish4"});
    // With a single locked fish the random pick has one possible result, so it can be checked
    // exactly.
    EXPECT_EQ(config.RandomFishIdLocked(), "fish4");

    // The third match makes "late" a candidate; a short list gives every candidate once.
    config.BotAppears = {{"late", 3, 0, 0}, {"a", 1, 0, 0}, {"b", 1, 0, 0}, {"c", 1, 0, 0}};
    // A new draw replaces the previous list: none of the ten earlier fish remain, and four
    // candidates give four entries instead of ten.
    config.RandomBotAppear(3, context);
    std::vector<std::string> list = config.BotList();
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", "late"}));

    context.isFishUnlocked = [](const std::string&) { return true; };
    // The locked list is filled during the draw, so the changed predicate shows only after drawing
    // again. With nothing locked, the pick is an empty string.
    config.RandomBotAppear(3, context);
    EXPECT_TRUE(config.BotLockedList().empty());
    EXPECT_EQ(config.RandomFishIdLocked(), "");
}

namespace {

BotNameConfig NameTable() {
    BotNameConfig names;
    // One code is lower case on purpose: the drawn names are expected to carry it as US.
    BotName us{"us", {}}, jp{"JP", {}};
    for (int i = 0; i < 20; ++i) {
        us.NameList.push_back("us" + std::to_string(i));
        jp.NameList.push_back("jp" + std::to_string(i));
    }
    names.BotNameList = {us, jp};
    return names;
}

}  // namespace

TEST(BotNameConfig, TwentyDistinctNamesInPairsOfOneCountry) {
    TestEngine t(3);
    BotNameConfig names = NameTable();
    names.RandomNewBotName("VN");
    const auto& list = names.botNameList;
    ASSERT_EQ(list.size(), 20u);
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < list.size(); ++i) {
        distinct.insert(list[i].Name);
        // Subtracting i % 2 gives the first index of the pair, so entries 4 and 5 are both
        // compared with entry 4.
        EXPECT_EQ(list[i].Country, list[i - i % 2].Country);  // the two of a pass share it
        EXPECT_TRUE(list[i].Country == "US" || list[i].Country == "JP" || list[i].Country == "VN");
    }
    EXPECT_EQ(distinct.size(), 20u);
    EXPECT_EQ(names.GetDistinctBotName().size(), 10u);
    // By default one name is taken from each pair, so result 1 is list entry 2. When seven are
    // asked for, result 6 is list entry 6 instead.
    EXPECT_EQ(names.GetDistinctBotName()[1].Name, list[2].Name);
    auto seven = names.GetDistinctBotName(7);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(seven[6].Name, list[6].Name);
}

TEST(BotNameConfig, APlayerCountryWithoutNamesUsesTheUsRowUnderItsOwnCode) {
    bool sawPlayerCountry = false;
    // Whether the player's country is drawn depends on the seed, so up to 39 seeds are tried until
    // one shows it. The flag keeps the test from passing without having checked a single name.
    for (std::uint64_t seed = 1; seed < 40 && !sawPlayerCountry; ++seed) {
        TestEngine t(seed);
        BotNameConfig names = NameTable();
        names.RandomNewBotName("vn");
        for (const NameInfo& n : names.botNameList) {
            if (n.Country != "VN") continue;
            sawPlayerCountry = true;
            // A reverse search starting at position 0 can match only at the start, so this is a
            // prefix test.
            EXPECT_EQ(n.Name.rfind("us", 0), 0u) << n.Name;
        }
    }
    EXPECT_TRUE(sawPlayerCountry);
}
