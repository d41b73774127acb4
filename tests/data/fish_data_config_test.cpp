// Look-ups of the content tables: copies versus the table's own rows, fallbacks,
// default and random picks, and the flags.
#include "data/fish_assets_config.h"
#include "data/fish_data_config.h"
#include "data/flag_asset_config.h"
#include "data_fixture.h"

#include <gtest/gtest.h>

#include <set>

using testing_data::MakeBlade;
using testing_data::MakeFish;
using testing_support::LogLines;
using testing_support::TestEngine;

namespace {

// For row types whose other fields can keep their defaults.
template <class Row> Row WithId(const std::string& id) {
    Row row;
    row.Id = id;
    return row;
}

// The tests rely on positions as well as ids: "demon" is blade 2, "skull" trail 1 and "atlantic"
// map 1, and the first row of each table serves as its default or fallback. Add new rows at the
// end.
FishDataConfig SmallTable() {
    FishDataConfig table;
    table.FishDatas = {MakeFish("shark", {SkillEnum::Gain4sShieldPerKill}), MakeFish("nemo"), MakeFish("turtle")};
    table.BossDatas = {MakeFish("reefBoss", {SkillEnum::GainMiniBossPerKill})};
    table.BladeDatas = {MakeBlade("steel"), MakeBlade("katana"), MakeBlade("demon", ItemRate::Legend)};
    table.TrailDatas = {WithId<TrailData>("bubbles"), WithId<TrailData>("skull")};
    MapData first, second;
    first.Id = "default";
    second.Id = "atlantic";
    table.MapDatas = {first, second};
    table.MiniGameDatas = {WithId<MiniGameData>("Minigame1_1"), WithId<MiniGameData>("Minigame4_1")};
    table.MiniFishDatas = {WithId<MiniFishData>("robotfish")};
    return table;
}

}  // namespace

TEST(FishDataConfig, CopiesLeaveTheTableAloneWhileShopLookUpsShareIt) {
    FishDataConfig table = SmallTable();
    auto copy = table.GetFishById("shark");
    ASSERT_TRUE(copy);
    // The copy for play comes without its shop data, although the row in the table has a shop
    // name.
    EXPECT_TRUE(copy->ShopData.Name.empty());
    copy->Skills.push_back(SkillEnum::FirstPlayImmortal5s);
    // A second copy still has one skill, so the push above did not reach the table.
    EXPECT_EQ(table.GetFishById("shark")->Skills.size(), 1u);

    FishData* shared = table.GetFishShopById("shark");
    ASSERT_NE(shared, nullptr);
    // Comparing addresses proves that the shop look-up returns the table's own row. Such a pointer
    // goes stale if the vector grows and moves its rows.
    EXPECT_EQ(shared, &table.FishDatas[0]);
    EXPECT_EQ(shared->ShopData.Name, "shark");
    EXPECT_EQ(table.GetBladeShopById("demon"), &table.BladeDatas[2]);
    EXPECT_EQ(table.GetTrailShopById("skull"), &table.TrailDatas[1]);
    EXPECT_EQ(table.GetMiniFishById("robotfish"), &table.MiniFishDatas[0]);

    // Exact, case-sensitive ids; unknown ones give none or -1.
    EXPECT_FALSE(table.GetFishById("Shark"));
    EXPECT_EQ(table.GetFishShopById("whale"), nullptr);
    EXPECT_FALSE(table.GetBossById("hammerBoss"));
    EXPECT_FALSE(table.GetBladeById("riven"));
    EXPECT_EQ(table.GetFishIndexById("turtle"), 2);
    EXPECT_EQ(table.GetBladeIndexById("nothing"), -1);
    EXPECT_EQ(table.GetTrailIndexById("skull"), 1);
    EXPECT_EQ(table.GetBossById("reefBoss")->Skills.front(), SkillEnum::GainMiniBossPerKill);
}

// A found id logs nothing, while each fallback logs one error; an empty id counts as unknown too.
TEST(FishDataConfig, UnknownMapsAndMiniGamesFallBackToTheFirstRowWithALog) {
    FishDataConfig table = SmallTable();
    LogLines log;
    EXPECT_EQ(table.GetMapById("atlantic"), &table.MapDatas[1]);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(table.GetMapById("nowhere"), &table.MapDatas[0]);
    EXPECT_EQ(table.GetMapById(""), &table.MapDatas[0]);
    EXPECT_EQ(table.GetMiniGameById("Minigame9_9"), &table.MiniGameDatas[0]);
    ASSERT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(log.errors[0], "Didn't found this map, id: nowhere");
    // Index 2 is the mini game, after the two failed map look-ups; it is logged with the same
    // wording as a map.
    EXPECT_EQ(log.errors[2], "Didn't found this map, id: Minigame9_9");
}

TEST(FishDataConfig, DefaultsTutorialAndRandomPicks) {
    // The random picks draw on a running engine, so one has to exist; the fixed seed makes the
    // result repeat from run to run.
    TestEngine t(7);
    FishDataConfig table = SmallTable();
    EXPECT_EQ(table.GetDefaultFish()->Id, "shark");
    EXPECT_EQ(table.GetDefaultBlade()->Id, "steel");
    EXPECT_EQ(table.GetDefaultTrail()->Id, "bubbles");
    EXPECT_EQ(table.GetFishTutorial(), (std::vector<std::string>{"shark", "nemo", "turtle"}));
    // Three rows plus nine make twelve, and the tutorial list still stops at eight.
    for (int i = 0; i < 9; ++i) table.FishDatas.push_back(MakeFish("extra" + std::to_string(i)));
    EXPECT_EQ(table.GetFishTutorial().size(), 8u);

    std::set<std::string> blades, tutorialBlades, fish;
    // Two hundred draws are ample to meet each of the twelve fish. A new row in the table makes a
    // missed one a little likelier.
    for (int i = 0; i < 200; ++i) {
        blades.insert(table.RandomBlade()->Id);
        tutorialBlades.insert(table.RandomBaldeIntutorial()->Id);
        fish.insert(table.RandomFish()->Id);
    }
    EXPECT_EQ(blades.size(), 3u);
    // The tutorial pick leaves out the first blade, the starter "steel", so only the other two
    // turn up.
    EXPECT_EQ(tutorialBlades, (std::set<std::string>{"katana", "demon"}));
    EXPECT_EQ(fish.size(), table.FishDatas.size());
    // A random copy is still a copy.
    auto boss = table.RandomBoss();
    ASSERT_TRUE(boss);
    EXPECT_TRUE(boss->ShopData.Name.empty());

    // The picks come from the engine's gameplay stream: the same seed, the same picks.
    auto draw = [&] {
        std::vector<std::string> ids;
        for (int i = 0; i < 10; ++i) ids.push_back(table.RandomFish()->Id);
        return ids;
    };
    TestEngine a(42);
    auto first = draw();
    // The first engine is still alive here, so equal draws also show that picks follow the newest
    // engine and start its stream from the beginning.
    TestEngine b(42);
    EXPECT_EQ(draw(), first);
}

// The fallback to the first row needs a first row: with an empty table even the map look-up gives
// null.
TEST(FishDataConfig, ShortTablesGiveNone) {
    LogLines log;
    FishDataConfig empty;
    EXPECT_FALSE(empty.GetDefaultFish());
    EXPECT_FALSE(empty.RandomTrail());
    EXPECT_EQ(empty.GetMapById("atlantic"), nullptr);
    EXPECT_EQ(empty.GetMiniFishRandom(), nullptr);
    EXPECT_EQ(log.errors.back(), "null data here");
    FishDataConfig oneBlade;
    oneBlade.BladeDatas = {MakeBlade("steel")};
    // One blade is not enough, as the tutorial pick skips the first row and nothing is left.
    EXPECT_FALSE(oneBlade.RandomBaldeIntutorial());
}

TEST(FishDataConfig, CopyToJsonHoldsTheThreeLists) {
    LogLines log;
    FishDataConfig table = SmallTable();
    std::string text = table.CopyToJson();
    // The text must begin with the fish list and have no spaces around the marks. The small table
    // does have a boss, so its absence below shows that bosses are left out.
    EXPECT_EQ(text.rfind("{\"FishDatas\":[", 0), 0u);
    EXPECT_NE(text.find("\"BladeDatas\":["), std::string::npos);
    EXPECT_NE(text.find("\"TrailDatas\":["), std::string::npos);
    EXPECT_EQ(text.find("BossDatas"), std::string::npos);
    ASSERT_FALSE(log.infos.empty());
    EXPECT_EQ(log.infos.back(), "CopyToJson:: " + text);
}

TEST(FishAssetsConfig, LookUpsAndTheOneMiniGamePicture) {
    FishAssetsConfig assets;
    assets.FishAssets = {WithId<FishAsset>("shark")};
    assets.FishAssets[0].Body = "b";
    // The same id in both lists, with different bodies, shows that each look-up searches its own
    // list.
    assets.BossAssets = {WithId<FishAsset>("shark")};
    assets.BossAssets[0].Body = "boss-b";
    assets.MiniGameAssets = {WithId<MinigameAsset>("first"), WithId<MinigameAsset>("Minigame8_1")};
    EXPECT_EQ(assets.FindFishAssetById("shark")->Body, "b");
    EXPECT_EQ(assets.FindBossAssetById("shark")->Body, "boss-b");
    EXPECT_EQ(assets.FindTrailAssetById("shark"), nullptr);
    EXPECT_EQ(assets.FindMiniGameAssetById("Minigame1_1"), &assets.MiniGameAssets[0]);
    // Even an id that has its own row gets the first picture: the mini game look-up does not
    // choose by id.
    EXPECT_EQ(assets.FindMiniGameAssetById("Minigame8_1"), &assets.MiniGameAssets[0]);
}

TEST(FlagAssetConfig, NamesAreComparedExactly) {
    FlagAssetConfig flags{{"VN", "US", "JP"}};
    EXPECT_EQ(flags.GetSpriteByCountryCode("JP", "US"), "JP");
    EXPECT_EQ(flags.GetSpriteByCountryCode("jp", "US"), "US");
    EXPECT_EQ(flags.GetSpriteByCountryCode("", "US"), "US");
    // The second argument is a fallback code that is searched for in the same list, so when it is
    // unknown as well the result is empty.
    EXPECT_EQ(flags.GetSpriteByCountryCode("ZZ", "XX"), "");
}
