// Every authored row against the rules the rest of the game relies on: ids, the
// starter rows, coverage of unlock kinds, rarities and skills, the legend order, blade
// skills, maps, the road, bots, packs and prices, strings and art notes.
#include "data/firebase_config.h"
#include "data/firebase_manager.h"
#include "data/instant_item_unlock_config.h"
#include "data_fixture.h"
#include "engine/serial/record_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <filesystem>
#include <map>
#include <vector>
#include <set>
#include <sstream>

using testing_data::TablesFixture;
using testing_support::LogLines;

namespace {

// A file that can't be opened gives an empty string, not an error, so a wrong path shows up later
// as missing keys or notes. Binary mode leaves line ends as they are on disk.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// std::tolower is undefined for negative values other than EOF, and bytes above 127 are negative
// where char is signed, hence the cast through unsigned char. It serves to build string keys,
// whose id part is in lower case.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Turns a bot row's country code, such as "us", into the form the flag list uses, "US".
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A flat key -> text JSON object, read through a record of one map-like list would
// lose the keys, so the strings are checked by their keys' presence in the text.
struct StringTable {
    std::string text;
    // Looks for the quoted key, a colon, one space and the opening quote of the text, so a file
    // written with other spacing would not match. Those marks add five characters to the key: for
    // key "A" the match is six long, and the character at offset six is the first of the text. If
    // that is already a closing quote the text is empty, which counts as missing.
    bool Has(const std::string& key) const {
        auto at = text.find("\"" + key + "\": \"");
        return at != std::string::npos && text.compare(at + key.size() + 5, 1, "\"") != 0;
    }
};

// The tables are loaded once for the whole suite and shared by its tests. The accessors hand out
// the live rows, so a test that changed one would change what later tests see; treat them as
// read-only here.
class ContentRows : public ::testing::Test {
protected:
    static void SetUpTestSuite() { tables = new TablesFixture(); }
    // Runs after the last test of the suite. Clearing the pointer lets a later set-up, for
    // instance in a repeated run, start from a known state.
    static void TearDownTestSuite() {
        delete tables;
        tables = nullptr;
    }
    static inline TablesFixture* tables = nullptr;
    FishDataConfig& Fish() { return tables->Fish(); }
    FishAssetsConfig& Assets() { return tables->Assets(); }
    GameConfigManager& Config() { return *tables->config; }
};

// Works on any list of rows with an Id. Repeated ids collapse into one here, so uniqueness has to
// be checked on the rows themselves.
template <class Rows> std::set<std::string> Ids(const Rows& rows) {
    std::set<std::string> ids;
    for (const auto& r : rows) ids.insert(r.Id);
    return ids;
}

}  // namespace

// The three names of a row must be equal because other code and tests use them interchangeably:
// string keys, for one, are built from the Id in some places and from the shop name in others.
TEST_F(ContentRows, IdsAssetIdsAndShopNamesAgreeAndStartersComeFirst) {
    auto check = [](const auto& rows, const char* table) {
        // A new set for each call, so an id must be unique within its table but may appear in two
        // tables.
        std::set<std::string> seen;
        for (const auto& r : rows) {
            EXPECT_EQ(r.AssetId, r.Id) << table;
            EXPECT_EQ(r.ShopData.Name, r.Id) << table;
            // insert reports false in second when the id was already there, which is how a repeat
            // is found.
            EXPECT_TRUE(seen.insert(r.Id).second) << table << " repeats " << r.Id;
        }
    };
    check(Fish().FishDatas, "fish");
    check(Fish().BossDatas, "bosses");
    check(Fish().BladeDatas, "blades");
    check(Fish().TrailDatas, "trails");
    check(Fish().MapDatas, "maps");
    // Row order is part of the data: the default picks take the first row of a table, and the
    // look-up of an unknown map id falls back to the first map.
    EXPECT_EQ(Fish().FishDatas.front().Id, "shark");
    EXPECT_EQ(Fish().FishDatas.front().ShopData.UnlockType, FishUnlockType::Free);
    EXPECT_EQ(Fish().BladeDatas.front().ShopData.UnlockType, BladeUnlockType::Free);
    EXPECT_EQ(Fish().TrailDatas.front().ShopData.UnlockType, TrailUnlockType::Free);
    EXPECT_EQ(Fish().MapDatas.front().Id, "default");
    EXPECT_EQ(Fish().MapDatas.front().ShopData.UnlockType, MapUnlockType::Free);
    // Only starters are free, so that each kind has one obvious first choice.
    for (std::size_t i = 1; i < Fish().FishDatas.size(); ++i)
        EXPECT_NE(Fish().FishDatas[i].ShopData.UnlockType, FishUnlockType::Free) << Fish().FishDatas[i].Id;
}

// Sets of enum values are gathered from the rows and compared as wholes, so both a kind that no
// row uses and a kind outside the expected range fail the test.
TEST_F(ContentRows, TheRosterCoversEveryUnlockKindAndRarity) {
    std::set<int> fishKinds, bladeKinds, trailKinds;
    std::set<int> fishRates, bladeRates, trailRates;
    // The comma operator joins the two inserts into one statement, so both belong to the unbraced
    // loop body.
    for (auto& f : Fish().FishDatas) fishKinds.insert(int(f.ShopData.UnlockType)), fishRates.insert(int(f.ShopData.Rate));
    for (auto& b : Fish().BladeDatas) bladeKinds.insert(int(b.ShopData.UnlockType)), bladeRates.insert(int(b.ShopData.Rate));
    for (auto& t : Fish().TrailDatas) trailKinds.insert(int(t.ShopData.UnlockType)), trailRates.insert(int(t.ShopData.Rate));
    // The numbers are the underlying enum values. Adding a seventh unlock kind or a fourth rarity
    // to the rows means extending these sets.
    const std::set<int> sixKinds{0, 1, 2, 3, 4, 5}, threeRates{0, 1, 2};
    EXPECT_EQ(fishKinds, sixKinds);
    EXPECT_EQ(bladeKinds, sixKinds);
    EXPECT_EQ(trailKinds, sixKinds);
    EXPECT_EQ(fishRates, threeRates);
    EXPECT_EQ(bladeRates, threeRates);
    EXPECT_EQ(trailRates, threeRates);

    // These are lower bounds, so the tables can grow without a change here; the ids named below
    // must stay whatever else is added.
    EXPECT_GE(Fish().FishDatas.size(), 36u);
    EXPECT_GE(Fish().BladeDatas.size(), 24u);
    EXPECT_GE(Fish().TrailDatas.size(), 12u);
    auto fish = Ids(Fish().FishDatas);
    for (const char* id : {"shark", "nemo", "turtle", "sailfish", "orca", "cat", "vurozuraz", "christmaself", "muscle",
                           "snowqueen", "snowglobe", "dragonfish"})
        EXPECT_TRUE(fish.count(id)) << id;
    auto blades = Ids(Fish().BladeDatas);
    for (const char* id : {"katana", "starlantern", "winterfrost"}) EXPECT_TRUE(blades.count(id)) << id;
    EXPECT_TRUE(Ids(Fish().TrailDatas).count("skull"));

    const FishData* sailfish = Fish().GetFishShopById("sailfish");
    EXPECT_EQ(sailfish->ShopData.UnlockType, FishUnlockType::Coin);
    // The price is capped because the road has to hand out at least this many coins in its first
    // six nodes; raising it means raising those coins too.
    EXPECT_LE(sailfish->ShopData.ValueRequireUnlock, 200);
    EXPECT_EQ(sailfish->ShopData.MapEvent, MapEvent::Default);
    EXPECT_EQ(Fish().GetFishShopById("orca")->ShopData.UnlockType, FishUnlockType::VideoReward);

    for (auto& f : Fish().FishDatas) {
        // Both ends of each range are allowed, so a MoveSpeed of 12 or 16 passes. The rush range
        // starts above the top of the move range, which keeps rushing faster than swimming for
        // every fish.
        EXPECT_TRUE(f.MoveSpeed >= 12 && f.MoveSpeed <= 16) << f.Id;
        EXPECT_TRUE(f.RushSpeed >= 24 && f.RushSpeed <= 30) << f.Id;
        EXPECT_TRUE(f.MaxEnergy >= 30 && f.MaxEnergy <= 50) << f.Id;
        // The description is a string key, not text: the id "sailfish" must give
        // "ID_FISH_DESC_sailfish". The same key is looked up in each language file further down.
        EXPECT_EQ(f.ShopData.Description, "ID_FISH_DESC_" + Lower(f.Id));
        if (f.ShopData.UnlockType == FishUnlockType::VideoReward || f.ShopData.UnlockType == FishUnlockType::Coin)
            EXPECT_GT(f.ShopData.ValueRequireUnlock, 0) << f.Id;
    }
    // Bosses share the move and energy ranges of the fish; their rush speed is left unchecked.
    for (auto& b : Fish().BossDatas) {
        EXPECT_TRUE(b.MoveSpeed >= 12 && b.MoveSpeed <= 16) << b.Id;
        EXPECT_TRUE(b.MaxEnergy >= 30 && b.MaxEnergy <= 50) << b.Id;
    }
}

// Legends are collected in table order, so moving a legend row among the first ten breaks the
// expected sequence, while legends added after the tenth do not.
TEST_F(ContentRows, LegendBladesComeInTheirOrderAndOnlyFiveCarrySkills) {
    std::vector<std::string> legends;
    for (auto& b : Fish().BladeDatas)
        if (b.ShopData.Rate == ItemRate::Legend) legends.push_back(b.Id);
    // This must come before the resize: with fewer than ten legends, resize would pad the list
    // with empty strings instead of cutting it.
    ASSERT_GE(legends.size(), 10u);
    legends.resize(10);
    EXPECT_EQ(legends, (std::vector<std::string>{"frostbite", "enginesword", "riven", "plasma", "dragonblade",
                                                 "enchanted", "cinder", "demon", "mjolnir", "moonsickle"}));
    // A blade absent from this map must have the skill None, so giving a sixth blade a skill needs
    // an entry here as well.
    const std::map<std::string, SkillsBladeEnum> skills{{"demon", SkillsBladeEnum::DemonBlood},
                                                        {"cinder", SkillsBladeEnum::CircleOfDeath},
                                                        {"dragonblade", SkillsBladeEnum::DragonBless},
                                                        {"enginesword", SkillsBladeEnum::EngineHeart},
                                                        {"plasma", SkillsBladeEnum::PlasmaStrike}};
    for (auto& b : Fish().BladeDatas) {
        // An assertion and not an expectation, because the next lines read through skillInfo and a
        // null one has to end the test first.
        ASSERT_TRUE(b.skillInfo) << b.Id;
        auto it = skills.find(b.Id);
        EXPECT_EQ(b.skillInfo->skill, it == skills.end() ? SkillsBladeEnum::None : it->second) << b.Id;
        if (it != skills.end()) {
            EXPECT_GT(b.skillInfo->activeTime, 0) << b.Id;
            // The cooldown must be strictly longer than the active time; equal values fail.
            EXPECT_GT(b.skillInfo->cooldownTime, b.skillInfo->activeTime) << b.Id;
        }
        if (b.ShopData.Rate == ItemRate::Legend) EXPECT_NE(b.ShopData.CustomSound, ListSoundNameCustom::None) << b.Id;
    }
}

// The test collects each skill it finds a source for, from fish, bosses, the small clone,
// companions and the match itself, and at the end demands that AllSkills holds nothing outside
// that collection. A new skill therefore needs a carrier in the tables or an explicit insert here.
TEST_F(ContentRows, EveryPassiveSkillIsCarriedAndBossOnlySkillsStayOnBosses) {
    std::set<int> carried;
    for (auto& f : Fish().FishDatas)
        for (SkillEnum s : f.Skills) {
            carried.insert(int(s));
            // Skills numbered 100 and above are added by the match, so an authored row, fish or
            // boss, must stay below that number.
            EXPECT_LT(int(s), 100) << f.Id << " carries a skill the match adds itself";
            EXPECT_TRUE(s != SkillEnum::RushSpawnClone && s != SkillEnum::GainMiniBossPerKill && s != SkillEnum::SpawnMiniBoss &&
                        s != SkillEnum::ImmortalForever && s != SkillEnum::FishClonePassive)
                << f.Id << " carries a boss-only skill";
        }
    // Remembers whether any boss clones itself on a rush; the bot level rule below matters only
    // then.
    bool bossClones = false;
    for (auto& b : Fish().BossDatas)
        for (SkillEnum s : b.Skills) {
            carried.insert(int(s));
            EXPECT_LT(int(s), 100) << b.Id;
            bossClones |= s == SkillEnum::RushSpawnClone;
        }
    // Clones take their boss's record; a clone that rushes with that skill would
    // clone itself without end, so the levels clones play at never rush.
    if (bossClones) {
        // Clones play at the first CloneRushSpawnAILevel entries of the bot levels. With a value
        // of 3, entries 0, 1 and 2 must not rush; the second loop bound stops a value larger than
        // the list from reading past its end.
        int cloneLevels = Config().GamePlayConfig->CloneRushSpawnAILevel;
        const auto& levels = Config().BotLevelConfig->BotLevels;
        for (int i = 0; i < cloneLevels && i < int(levels.size()); ++i)
            EXPECT_FALSE(levels[i].CanActiveRush) << levels[i].Level;
    }
    EXPECT_EQ(Fish().CloneSmallBoss.Skills, std::vector<SkillEnum>{SkillEnum::FishClonePassive});
    // The small clone is a record of its own outside BossDatas, so the boss loop did not count its
    // skill.
    carried.insert(int(SkillEnum::FishClonePassive));
    // Kept apart from carried so that a skill given by two companions is caught, and so that the
    // number of distinct companion skills can be checked below.
    std::set<int> companion;
    for (auto& m : Fish().MiniFishDatas)
        for (SkillEnum s : m.ListBonusSkills) {
            EXPECT_TRUE(IsCompanionSkill(s)) << m.Id;
            EXPECT_TRUE(companion.insert(int(s)).second) << "two companions give " << SkillName(s);
        }
    carried.insert(companion.begin(), companion.end());
    // The combo settings are the source of this skill, not a row, so it is checked there and then
    // added by hand.
    EXPECT_EQ(Config().GamePlayConfig->ComboInfo.SkillBonusMaxCombo, SkillEnum::DefaultMaxComboBuff);
    carried.insert(int(SkillEnum::DefaultMaxComboBuff));
    carried.insert(int(SkillEnum::FirstPlayImmortal5s));  // every match start adds it
    for (SkillEnum s : AllSkills()) EXPECT_TRUE(carried.count(int(s))) << SkillName(s) << " is carried by nothing";
    EXPECT_EQ(Fish().MiniFishDatas.size(), 12u);
    // Since repeats fail above, this is also the total number of bonus skills over the twelve
    // companions. Adding or removing one means changing the number.
    EXPECT_EQ(companion.size(), 28u);

    auto bosses = Ids(Fish().BossDatas);
    EXPECT_TRUE(bosses.count("mechaBoss"));
    // Has to be an assertion, as the next line reads through the result.
    ASSERT_TRUE(Fish().GetBossById("sheikBigBoss"));
    EXPECT_TRUE(Fish().GetBossById("sheikBigBoss")->HasSkill(SkillEnum::ImmortalForever));
    EXPECT_EQ(Assets().GoldenFishAssets.size(), 3u);
}

// The position in this list is the row index in MapDatas, so a map added, removed or moved in the
// table must be changed here in the same place.
TEST_F(ContentRows, MapsFollowTheOceanMapOrderWithTheirModesBossesAndBots) {
    const std::vector<std::pair<std::string, MapMode>> expected{
        {"default", MapMode::Default},       {"atlantic", MapMode::PvP},       {"endless", MapMode::Endless},
        {"relic", MapMode::Relic},           {"xmas", MapMode::SnowBall},      {"dreamtowers", MapMode::DreamTowers},
        {"halloween", MapMode::GoldenFish},  {"laboratory", MapMode::SkillEvent}, {"lostsector", MapMode::Default},
        {"ruins", MapMode::Ruins},           {"midautumn", MapMode::Default}};
    // Stops the test on a size mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(Fish().MapDatas.size(), expected.size());
    std::set<std::string> bossIds;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const MapData& m = Fish().MapDatas[i];
        EXPECT_EQ(m.Id, expected[i].first);
        EXPECT_EQ(m.MapMode, expected[i].second) << m.Id;
        EXPECT_EQ(m.ShopData.MapEvent, MapEvent::Default) << m.Id;
        EXPECT_TRUE(Fish().GetBossById(m.BossId)) << m.Id;
        // A boss needs both its data row and its asset row; having one without the other would
        // pass only half of these checks.
        EXPECT_TRUE(Assets().FindBossAssetById(m.BossId)) << m.Id;
        EXPECT_FALSE(m.BossName.empty()) << m.Id;
        // Each map must name a boss that no earlier map has used.
        EXPECT_TRUE(bossIds.insert(m.BossId).second) << m.Id << " shares its boss";
        EXPECT_TRUE(Assets().FindMapAssetById(m.Id)) << m.Id;
        EXPECT_FALSE(m.ListCustom.empty()) << m.Id;
        for (const ListBotMapCustom& c : m.ListCustom) {
            // Bots and blades listed for a map must exist as data rows and as assets. An empty
            // list passes, so a custom entry may leave either one out.
            for (auto& id : c.ListBotAppear) EXPECT_TRUE(Fish().GetFishShopById(id) && Assets().FindFishAssetById(id)) << m.Id << " " << id;
            for (auto& id : c.ListBladeAppear) EXPECT_TRUE(Fish().GetBladeShopById(id) && Assets().FindBladeAssetById(id)) << m.Id << " " << id;
        }
        if (m.MapMode == MapMode::GoldenFish) {
            EXPECT_FALSE(m.GoldenFishList.empty());
            for (auto& g : m.GoldenFishList) EXPECT_TRUE(Assets().FindGoldenFishAssetById(g.Id)) << g.Id;
        }
    }
    EXPECT_EQ(Fish().GetMapById("lostsector")->BossAppearInterval.size(), 3u);
}

// One pass over the nodes checks each by its type and records three things for the rules after it:
// how often each node appears, where the maps stand, and how many coins come early.
TEST_F(ContentRows, TheRoadFollowsItsRules) {
    const auto& data = Config().ProgressionDataConfig->Data;
    const auto& road = data.ListProgressUnlockInOrder;
    ASSERT_GE(road.size(), 50u);
    EXPECT_TRUE(road[0].type == "fish" || road[0].type == "blade" || road[0].type == "trail");
    // Keyed by type and id together, as in "map:default", so that a fish and a blade with the same
    // id would be counted apart.
    std::map<std::string, int> onRoad;
    int coinsBeforeSix = 0;
    std::vector<std::pair<std::string, int>> mapNodes;
    for (std::size_t i = 0; i < road.size(); ++i) {
        const auto& n = road[i];
        EXPECT_GE(n.fragmentRequire, 1) << i;
        onRoad[n.type + ":" + n.id]++;
        // The GoogleTest macros are written to stand in an unbraced if, so the else on the next
        // line still belongs to this one.
        if (n.type == "fish") EXPECT_TRUE(Fish().GetFishShopById(n.id)) << n.id;
        else if (n.type == "blade") EXPECT_TRUE(Fish().GetBladeShopById(n.id)) << n.id;
        else if (n.type == "trail") EXPECT_TRUE(Fish().GetTrailShopById(n.id)) << n.id;
        else if (n.type == "map") {
            // GetMapById answers an unknown id with the first map, so a misspelt id is caught not
            // here but by the comparison of map names with the expected order below.
            ASSERT_TRUE(Fish().GetMapById(n.id)) << n.id;
            EXPECT_EQ(Fish().GetMapById(n.id)->ShopData.UnlockType, MapUnlockType::ProgressionSkipReward) << n.id;
            mapNodes.emplace_back(n.id, static_cast<int>(i));
        } else if (n.type == "minigame") {
            // A mini game joins the road only once it can be played: its row, its card
            // and its scene are all in the build.
            ASSERT_TRUE(Fish().GetMiniGameById(n.id)) << n.id;
            // The look-up falls back to the first mini game for an unknown id, so a non-null
            // result proves little; comparing the ids shows that the right row was found.
            EXPECT_EQ(Fish().GetMiniGameById(n.id)->Id, n.id);
            EXPECT_TRUE(Assets().FindMiniGameAssetById(n.id)) << n.id;
            // The scene is named by the part before the underscore: "Minigame1_1" gives
            // "Minigame1" and so scenes/Minigame1.xml. An id without an underscore is used whole.
            std::string scene = n.id.substr(0, n.id.find('_'));
            EXPECT_TRUE(std::filesystem::exists(std::string(BLADEFIN_CONTENT_DIR) + "/scenes/" + scene + ".xml")) << n.id;
        } else if (n.type == "coin") {
            EXPECT_TRUE(Assets().FindCoinAssetById(n.id)) << n.id;
            EXPECT_GT(n.coinProgression, 0) << i;
            // Sums indices 0 to 5, the nodes a player passes before reaching index 6.
            if (i < 6) coinsBeforeSix += n.coinProgression;
        } else {
            // A misspelt or new type ends up here, so a new kind of node needs its own branch
            // above.
            ADD_FAILURE() << "node " << i << " has the type " << n.type;
        }
    }
    // Every map meets the player on the road, in the ocean map's order, a new one every
    // five to eight nodes; the starting map and the pass's map stay off it.
    const std::vector<std::string> order = {"atlantic", "endless", "relic", "xmas", "dreamtowers",
                                            "halloween", "laboratory", "lostsector", "ruins"};
    ASSERT_EQ(mapNodes.size(), order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(mapNodes[k].first, order[k]) << "map node " << k;
        if (k > 0) {
            // The gap is the difference of road indices: maps at 10 and 17 are 7 apart with six
            // other nodes between them. Inserting or removing a node anywhere between two maps
            // shifts this number.
            int gap = mapNodes[k].second - mapNodes[k - 1].second;
            EXPECT_GE(gap, 5) << order[k];
            EXPECT_LE(gap, 8) << order[k];
        }
    }
    // Indexing a std::map creates a missing key with the value 0, so a node that never appears
    // compares as 0 without a separate look-up.
    EXPECT_EQ(onRoad["map:default"], 0);
    EXPECT_EQ(onRoad["map:midautumn"], 0);
    // The coin tutorial at road index 6 asks for the coin fish.
    EXPECT_GE(coinsBeforeSix, Fish().GetFishShopById("sailfish")->ShopData.ValueRequireUnlock);
    // Fails both for a node that is missing, counted as 0, and for one that is repeated.
    auto once = [&](const std::string& key) { EXPECT_EQ(onRoad[key], 1) << key << " should be on the road once"; };
    // For fish the rule works in both directions: a Progression fish stands on the road exactly
    // once, and a fish of any other kind does not stand on it at all.
    for (auto& f : Fish().FishDatas)
        if (f.ShopData.UnlockType == FishUnlockType::Progression) {
            EXPECT_EQ(f.ShopData.MapEvent, MapEvent::Default) << f.Id;
            once("fish:" + f.Id);
        } else {
            EXPECT_EQ(onRoad["fish:" + f.Id], 0) << f.Id;
        }
    for (auto& b : Fish().BladeDatas)
        if (b.ShopData.UnlockType == BladeUnlockType::Progression) once("blade:" + b.Id);
    for (auto& t : Fish().TrailDatas)
        if (t.ShopData.UnlockType == TrailUnlockType::Progression) once("trail:" + t.Id);
    // The loop list is indexed just below, so its size is asserted first. The order of the two
    // entries matters: fish, then blade.
    ASSERT_EQ(data.ListProgressLoop.size(), 2u);
    EXPECT_EQ(data.ListProgressLoop[0].type, "fish");
    EXPECT_EQ(data.ListProgressLoop[1].type, "blade");
    EXPECT_EQ(data.ListProgressLoop[1].fragmentRequire, 30);
}

TEST_F(ContentRows, BotsAndNames) {
    const BotLevelConfig& bots = *Config().BotLevelConfig;
    EXPECT_EQ(bots.BotLevels.size(), 10u);
    EXPECT_EQ(bots.BossLevels.size(), 4u);
    // At least one bot must be open to a new player, meaning a Session of at most 1 and a
    // ProgressionLevel of at most 0; otherwise the first match would have no bot to choose from
    // this list.
    bool firstMatch = false;
    for (auto& a : bots.BotAppears) {
        EXPECT_TRUE(Fish().GetFishShopById(a.Id) && Assets().FindFishAssetById(a.Id)) << a.Id;
        firstMatch |= a.Session <= 1 && a.ProgressionLevel <= 0;
    }
    EXPECT_TRUE(firstMatch);
    // The percentages are shares of one whole. They may add up to less than 100 but not to more.
    float percent = 0;
    for (auto& m : bots.BotMinifishs) percent += m.PercentMinifish;
    EXPECT_LE(percent, 100);

    const BotNameConfig& names = *Config().BotNameConfig;
    const auto& flags = Config().FlagAssetsConfig->FlagSprites;
    bool us = false;
    for (auto& row : names.BotNameList) {
        us |= row.Country == "us";
        // The set drops repeats. Its size must reach 20, and must equal the list's size so that no
        // name occurs twice for a country.
        std::set<std::string> distinct(row.NameList.begin(), row.NameList.end());
        EXPECT_GE(distinct.size(), 20u) << row.Country;
        EXPECT_EQ(distinct.size(), row.NameList.size()) << row.Country;
        // size counts bytes, not letters: a name in UTF-8 with three-byte characters may have five
        // of them at most.
        for (auto& n : row.NameList) EXPECT_LE(n.size(), 15u) << n;
        // Flag names are compared with exact case, so the row's code is raised to upper case
        // before the search.
        EXPECT_NE(std::find(flags.begin(), flags.end(), Upper(row.Country)), flags.end()) << row.Country;
    }
    EXPECT_TRUE(us);
    EXPECT_NE(std::find(flags.begin(), flags.end(), "US"), flags.end());
    EXPECT_FALSE(names.BossNameList.empty());

    const GamePlayConfig& play = *Config().GamePlayConfig;
    EXPECT_EQ(play.ComboInfo.PointPerCombo, (std::vector<int>{50, 100, 150, 200, 250}));
    // Exact comparison works for these floats because 1, 1.5 and 2 have exact binary forms; a
    // value such as 1.1f would need care with its type.
    EXPECT_EQ(play.GainPercentPointLevel1, 1.0f);
    EXPECT_EQ(play.GainPercentPointLevel2, 1.5f);
    EXPECT_EQ(play.GainPercentPointLevel3, 2.0f);
}

TEST_F(ContentRows, EverythingSoldHasAPackAndAPrice) {
    const GameShopConfig& shop = *Config().GameShopConfig;
    const StorePriceConfig& prices = *Config().StorePriceConfig;
    // Gathers the pack ids from three sources: the default configuration, the fixed words below
    // and the packs named by fish. Being a set, it checks an id named by several of them once.
    std::set<std::string> sold;
    // The loop binds to a data member of the temporary, which keeps the whole temporary alive
    // until the loop ends. Calling a getter that returns a reference would not do so.
    for (auto& id : FirebaseConfig().ListIAPActive) sold.insert(id);
    for (const char* word : {"armsofgod", "deepbeast", "hellochristmas", "discounthellochristmas", "revivecharm",
                             "originmidautumnticket", "discountmidautumnticket", "snowmiracle"})
        sold.insert(std::string("com.velmor.") + word);
    // Records a failure for a missing pack but still returns the null, so callers must test the
    // result before reading through it.
    auto packOf = [&](const std::string& id) -> const PackageIAP* {
        const PackageIAP* p = shop.GetPackageIAP(id);
        EXPECT_NE(p, nullptr) << id << " has no pack";
        return p;
    };
    for (auto& f : Fish().FishDatas)
        if (!f.ShopData.IAP_PackageContains.empty()) sold.insert(f.ShopData.IAP_PackageContains);
    for (auto& id : sold) {
        packOf(id);
        const StorePrice* price = prices.GetPrice(id);
        // Ends the whole test at the first id without a price, since the checks below read through
        // the pointer.
        ASSERT_NE(price, nullptr) << id << " has no price";
        EXPECT_GT(price->PriceValue, 0) << id;
        EXPECT_FALSE(price->Price.empty()) << id;
    }
    auto contains = [](const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    // IAP items name a pack that grants them; grants need one video at most.
    for (auto& f : Fish().FishDatas)
        if (f.ShopData.UnlockType == FishUnlockType::IAP)
            if (auto* p = packOf(f.ShopData.IAP_PackageContains)) EXPECT_TRUE(contains(p->ListFishIDItem, f.Id)) << f.Id;
    for (auto& b : Fish().BladeDatas)
        if (b.ShopData.UnlockType == BladeUnlockType::IAP)
            if (auto* p = packOf(b.ShopData.IAP_PackageContains)) EXPECT_TRUE(contains(p->ListBladeIDItem, b.Id)) << b.Id;
    for (auto& t : Fish().TrailDatas)
        if (t.ShopData.UnlockType == TrailUnlockType::IAP)
            if (auto* p = packOf(t.ShopData.IAP_PackageContains)) EXPECT_TRUE(contains(p->ListTrailIDItem, t.Id)) << t.Id;
    for (auto& p : shop.ListPackageIAP) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(p.PackageID.rfind("com.velmor.", 0), 0u);
        for (auto& id : p.ListFishIDItem) {
            const FishData* f = Fish().GetFishShopById(id);
            ASSERT_TRUE(f) << p.PackageID << " grants " << id;
            // A pack may grant a fish that is otherwise earned by videos only if it asks for no
            // more than one.
            if (f->ShopData.UnlockType == FishUnlockType::VideoReward) EXPECT_LE(f->ShopData.ValueRequireUnlock, 1) << id;
        }
        for (auto& id : p.ListBladeIDItem) EXPECT_TRUE(Fish().GetBladeShopById(id)) << p.PackageID << " grants " << id;
        for (auto& id : p.ListTrailIDItem) EXPECT_TRUE(Fish().GetTrailShopById(id)) << p.PackageID << " grants " << id;
        // Currency packs are recognised by "gold" or "diamond" in their id and must be consumable,
        // since a store lets only consumable products be bought again.
        bool money = p.PackageID.find("gold") != std::string::npos || p.PackageID.find("diamond") != std::string::npos;
        if (money) EXPECT_EQ(p.Type, ProductType::Consumable) << p.PackageID;
    }
    // The store is given one product per priced pack, of the pack's kind.
    auto products = prices.ToProducts(shop);
    // With one product per pack, a pack that has no price entry, or a product made twice, changes
    // the count.
    EXPECT_EQ(products.size(), shop.ListPackageIAP.size());
    for (const platform::Product& product : products)
        EXPECT_EQ(product.consumable, shop.GetPackageIAP(product.id)->Type == ProductType::Consumable) << product.id;
    const PackageIAP* booster = shop.GetPackageIAP("com.velmor.offerboosterpack");
    ASSERT_TRUE(booster);
    // The booster pack grants no items and no currency through its row, and its event keeps it
    // apart from the packs on show.
    EXPECT_TRUE(booster->ListFishIDItem.empty() && booster->ListBladeIDItem.empty() && booster->ListTrailIDItem.empty());
    EXPECT_EQ(booster->AddCoin + booster->AddDiamond, 0);
    EXPECT_EQ(booster->Event, PackageEvent::Hiden);
    EXPECT_FALSE(shop.GetPackageIAP("com.velmor.noads")->ListFishIDItem.empty());  // its bonus fish
}

TEST_F(ContentRows, EveryItemHasVisualsStringsInFourLanguagesAndAnArtNote) {
    // One table per language in a fixed order. A language file that can't be read gives an empty
    // text, so every key is then reported as missing from it.
    std::vector<StringTable> languages;
    for (const char* l : {"en", "ja", "ko", "vi"})
        languages.push_back({ReadText(testing_data::ContentDir() + "/strings/items." + std::string(l) + ".json")});
    const std::string notes = ReadText(testing_data::ContentDir() + "/tables/art_notes.json");
    // A key has to be present with a non-empty text in all four languages, so a new string must be
    // added to each file together.
    auto hasKey = [&](const std::string& key) {
        for (auto& table : languages) EXPECT_TRUE(table.Has(key)) << key;
    };
    // Notes use the same layout as the strings, the quoted id followed by a colon and one space,
    // and are found by searching the raw text.
    auto hasNote = [&](const std::string& id) { EXPECT_NE(notes.find("\"" + id + "\": \""), std::string::npos) << id; };
    for (auto& f : Fish().FishDatas) {
        const FishAsset* a = Assets().FindFishAssetById(f.Id);
        ASSERT_TRUE(a) << f.Id;
        EXPECT_FALSE(a->Body.empty() || a->Head.empty() || a->Img.empty() || a->Icon.empty()) << f.Id;
        hasKey("ID_FISH_NAME_" + Lower(f.Id));
        hasKey("ID_FISH_DESC_" + Lower(f.Id));
        hasNote(f.Id);
    }
    for (auto& b : Fish().BossDatas) {
        EXPECT_TRUE(Assets().FindBossAssetById(b.Id)) << b.Id;
        // Bosses take their names from the fish name keys and need no description key.
        hasKey("ID_FISH_NAME_" + Lower(b.Id));
        hasNote(b.Id);
    }
    for (auto& b : Fish().BladeDatas) {
        const BladeAsset* a = Assets().FindBladeAssetById(b.Id);
        ASSERT_TRUE(a) << b.Id;
        EXPECT_FALSE(a->Lv1.empty() || a->Lv2.empty() || a->Lv3.empty() || a->Img.empty()) << b.Id;
        // Built from the shop name while the description uses the id; the two agree as long as the
        // first test of the suite passes.
        hasKey("ID_BLADE_NAME_" + Lower(b.ShopData.Name));
        hasKey("ID_BLADE_DESC_1_" + Lower(b.Id));
        hasNote(b.Id);
    }
    for (auto& t : Fish().TrailDatas) {
        const TrailAsset* a = Assets().FindTrailAssetById(t.Id);
        ASSERT_TRUE(a && !a->Trail.empty()) << t.Id;
        hasKey("ID_TRAIL_NAME_" + Lower(t.ShopData.Name));
        hasNote(t.Id);
    }
    for (auto& m : Fish().MiniFishDatas) {
        EXPECT_TRUE(Assets().FindMiniFishAssetFromId(m.Id)) << m.Id;
        // The descriptions and skills are parallel lists, so a skill added to one needs an entry
        // in the other.
        EXPECT_EQ(m.ListBonusDescriptionSkills.size(), m.ListBonusSkills.size()) << m.Id;
        // One string per bonus skill, numbered from 0 and with the id's case kept: a companion
        // "robotfish" with two skills needs "ID_MINIFISH_robotfish_0" and
        // "ID_MINIFISH_robotfish_1".
        for (std::size_t k = 0; k < m.ListBonusSkills.size(); ++k) hasKey("ID_MINIFISH_" + m.Id + "_" + std::to_string(k));
        hasNote(m.Id);
    }
    for (auto& g : Assets().GoldenFishAssets) hasNote(g.Id);
    for (auto& m : Fish().MapDatas) {
        // The title and message of a map hold string keys themselves, so they are looked up as
        // they stand.
        hasKey(m.Title);
        hasKey(m.Message);
        hasNote(m.Id);
    }
}

TEST_F(ContentRows, TheShippedRemoteDefaultsReadAndTheirInstantRowsExist) {
    // Has to exist before the parsing so that it catches any error logged there.
    LogLines log;
    // The bytes come back unchanged, including the final line end, which is cut off before the
    // text goes to the parser.
    std::string text = ReadText(testing_data::ContentDir() + "/configs/firebaseconfig.json");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    FirebaseConfig shipped = FirebaseManager::ParseConfigText<FirebaseConfig>(text);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(shipped.AB_PvP2);
    // Both assertions protect what follows: the pointer is read through at once, and an empty list
    // would let the loop pass without checking a row.
    ASSERT_TRUE(shipped.InstantUnlockConfig);
    ASSERT_FALSE(shipped.InstantUnlockConfig->InstantUnlockDatas.empty());
    for (auto& row : shipped.InstantUnlockConfig->InstantUnlockDatas) {
        // The id is looked up only in the table its type names, so a fish id under "blade" fails,
        // and so does any other type.
        bool known = (row.Type == "fish" && Fish().GetFishShopById(row.Id)) ||
                     (row.Type == "blade" && Fish().GetBladeShopById(row.Id)) ||
                     (row.Type == "trail" && Fish().GetTrailShopById(row.Id));
        EXPECT_TRUE(known) << row.Type << " " << row.Id;
    }
    // The rows are those the editing table writes.
    InstantItemUnlockConfig editing;
    ASSERT_TRUE(engine::serial::ReadOver(ReadText(testing_data::ContentDir() + "/tables/instant_item_unlock_config.json"), editing));
    InstantUnlockConfig fromEditing;
    // The editing table's output is read into the same record type as the shipped rows, and both
    // are then written out by the same function. Spacing in the files thus plays no part, and a
    // difference means that the rows or their values differ.
    ASSERT_TRUE(engine::serial::ReadOver(editing.CopyToJson(), fromEditing));
    EXPECT_EQ(engine::serial::ToJson(fromEditing), engine::serial::ToJson(*shipped.InstantUnlockConfig));
}
