// Match pools: getters that create missing pools and grow them, CreatePool keeping
// and removing pools between matches, the per-rarity bot lists and the effect pools.
#include "data/effect_pool.h"
#include "data/game_pool_manager.h"
#include "data/template_catalog.h"
#include "data_fixture.h"
#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using testing_data::MakeBlade;
using testing_data::MakeFish;
using testing_support::LogLines;

namespace {

// Runs the pool manager on small hand-made tables whose visuals name templates that count what
// they build. A getter goes from a table id through its visual record to a template, and creates
// or grows a pool under a name made from the id. CreatePool runs between matches, keeps the pools
// the next match needs and removes the others, apart from effect pools. The tests compare object
// pointers and build counts to tell a reused object from a new one.
FishAsset FishVisual(const std::string& id, bool head = true) {
    FishAsset a;
    a.Id = id;
    a.Body = id + ".body";
    if (head) a.Head = id + ".head";
    return a;
}

// Without level3 the Lv3 id stays empty, which the manager takes to mean that the blade has no
// model for that level.
BladeAsset BladeVisual(const std::string& id, bool level3 = true) {
    BladeAsset a;
    a.Id = id;
    a.Lv1 = id + ".1";
    a.Lv2 = id + ".2";
    if (level3) a.Lv3 = id + ".3";
    return a;
}

// The weight is the same for all rows, so only rarity, order and content tell them apart.
ListBotMapCustom Custom(ItemRate rate, std::vector<std::string> fish, std::vector<std::string> blades) {
    ListBotMapCustom c;
    c.Wieght = 1;
    c.ItemRate = rate;
    c.ListBotAppear = std::move(fish);
    c.ListBladeAppear = std::move(blades);
    return c;
}

struct PoolRig {
    testing_data::TablesFixture f;
    TemplateCatalog templates;
    std::map<std::string, int> made;  // template id -> objects built
    GamePoolManager* pools = nullptr;

    PoolRig() {
        FishDataConfig& t = f.Fish();
        // Replaces the fish, blade, trail and map rows the fixture loaded, so the expected lists
        // depend on nothing but this rig.
        t.FishDatas = {MakeFish("shark"), MakeFish("nemo"), MakeFish("orca"), MakeFish("squid")};
        t.BladeDatas = {MakeBlade("steel"), MakeBlade("katana"), MakeBlade("demon", ItemRate::Legend)};
        TrailData bubbles, skull, hidden, coin;
        bubbles.Id = "bubbles";
        bubbles.ShopData.UnlockType = TrailUnlockType::Free;
        skull.Id = "skull";
        skull.ShopData.UnlockType = TrailUnlockType::Progression;
        hidden.Id = "hidden";
        hidden.ShopData.MapEvent = MapEvent::Hidden;
        coin.Id = "coin";
        coin.ShopData.UnlockType = TrailUnlockType::Coin;
        t.TrailDatas = {bubbles, skull, hidden, coin};
        MapData plain, golden, endless;
        plain.Id = "atlantic";
        plain.BossId = "hammerBoss";
        // The rows are out of rarity order on purpose: Rare comes first, repeats "orca" and
        // "katana", and names "whale", which has no record. The later rows repeat "nemo", "squid"
        // and "demon" across rarities.
        plain.ListCustom = {Custom(ItemRate::Rare, {"orca", "nemo", "orca", "whale"}, {"katana", "katana"}),
                            Custom(ItemRate::Normal, {"nemo", "squid"}, {"steel", "demon"}),
                            Custom(ItemRate::Legend, {"squid"}, {"demon"})};
        golden.Id = "halloween";
        golden.MapMode = MapMode::GoldenFish;
        golden.GoldenFishList = {GoldenFishData{"goldenshield", 1}};
        endless.Id = "endless";
        endless.MapMode = MapMode::Endless;
        t.MapDatas = {plain, golden, endless};
        FishAssetsConfig& a = f.Assets();
        a.FishAssets = {FishVisual("shark"), FishVisual("nemo"), FishVisual("orca", false), FishVisual("squid")};
        a.BossAssets = {FishVisual("hammerBoss")};
        a.BladeAssets = {BladeVisual("steel"), BladeVisual("katana", false), BladeVisual("demon")};
        a.TrailAssets = {TrailAsset{"bubbles", "bubbles.trail", ""}, TrailAsset{"skull", "skull.trail", ""}};
        a.GoldenFishAssets = {GoldenFishAsset{"goldenshield", "golden.body"}};
        a.MiniFishAssets = {MiniFishAsset{"robotfish", "robot.body", ""}};
        // The skull trail stands between the atlantic and endless map rows, which places it in
        // atlantic's stretch of the road.
        f.config->ProgressionDataConfig->Data.ListProgressUnlockInOrder = {
            {"", "atlantic", "map", 3, 0, 0}, {"", "skull", "trail", 3, 0, 0}, {"", "endless", "map", 3, 0, 0}};

        // These are the ids the visuals lead to. The mini fish visual says "robot.body" but its
        // template is "minifish_robot.body", so the manager puts that prefix in front when it
        // looks up a mini fish.
        for (const std::string id : {"shark.body", "shark.head", "nemo.body", "nemo.head", "orca.body", "squid.body",
                                     "squid.head", "hammerBoss.body", "hammerBoss.head", "steel.1", "steel.2", "steel.3",
                                     "katana.1", "katana.2", "demon.1", "demon.2", "demon.3", "bubbles.trail",
                                     "skull.trail", "golden.body", "minifish_robot.body", "fx.energy"})
            templates.Register(id, [this, id](engine::Object& parent) {
                // The id is captured by value because the loop variable is gone by the time a pool
                // calls the template.
                ++made[id];
                return parent.GetEngine().CreateObject(id, &parent);
            });
        // The templates are handed over before construction is finished, so the manager already
        // has them when its start-up code runs.
        engine::Object* holder = f.t->CreateUnderConstruction("GamePoolManager");
        pools = holder->AddComponent<GamePoolManager>();
        pools->SetTemplates(&templates);
        f.t->FinishConstruction(holder);
    }

    // Fish and blade stay the same for every map, so differences between two sessions come from
    // the map alone.
    PoolSession Session(const std::string& map = "atlantic") { return PoolSession{map, "shark", "steel", "", map}; }
    bool Listed(const std::string& name) const {
        const auto& list = pools->CurPoolList();
        return std::find(list.begin(), list.end(), name) != list.end();
    }
};

}  // namespace

TEST(GamePoolManager, ListsExistBeforeAnyPoolIsPrepared) {
    PoolRig r;
    for (auto* map : {&r.pools->FishCustomSpawnList, &r.pools->BladeCustomSpawnList, &r.pools->TrailCustomSpawnList}) {
        // One entry for each of the three rarities exists from the start; at() would throw on a
        // missing key, so callers can look up a rarity without preparing a match first.
        ASSERT_EQ(map->size(), 3u);
        EXPECT_TRUE(map->at(ItemRate::Normal).empty());
        EXPECT_TRUE(map->at(ItemRate::Legend).empty());
    }
    // The bot picks fall back to the tables, and an empty trail id asks for nothing.
    EXPECT_FALSE(r.pools->GetRandomBotId().empty());
    EXPECT_FALSE(r.pools->GetRandomTrailId().empty());
    // An empty id returns null without creating a pool, as the empty pool list below confirms.
    EXPECT_EQ(r.pools->GetTrailPooledObject("", false), nullptr);
    EXPECT_TRUE(r.pools->CurPoolList().empty());
}

TEST(GamePoolManager, AGetterCreatesAMissingPoolAndGrowsIt) {
    PoolRig r;
    // The last argument sets whether the object comes out active: false here, true for the second
    // object below.
    engine::Object* first = r.pools->GetFishBodyPooledObject("nemo", false, false);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->name, "nemo.body");
    // A pool made on demand starts with a single object, and its name is the fish id followed by
    // "Body", not the model id.
    EXPECT_EQ(r.pools->Registry().PoolSize("nemoBody"), 1u);
    EXPECT_TRUE(r.Listed("nemoBody"));
    // Still out: the next one grows the pool.
    engine::Object* second = r.pools->GetFishBodyPooledObject("nemo", false, true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(r.pools->Registry().PoolSize("nemoBody"), 2u);
    // A returned object is handed out again.
    r.pools->ReturnToPool(*second);
    // ReturnToPool takes effect at once, with no frame in between, unlike the return by hand
    // below.
    EXPECT_EQ(r.pools->GetFishBodyPooledObject("nemo", false, false), second);
    // Given back by hand (under the holder, inactive), it comes back from the next frame on.
    first->SetParent(nullptr);
    first->SetParent(r.pools->Registry().Holder());
    r.f.t.Frames(1);
    EXPECT_EQ(r.pools->GetFishBodyPooledObject("nemo", false, false), first);
    // Four requests were served by two built objects.
    EXPECT_EQ(r.made["nemo.body"], 2);

    // The boss flag picks the table, not the name; level 4 uses the level-3 model.
    EXPECT_EQ(r.pools->GetFishHeadPooledObject("hammerBoss", false, false), nullptr);
    EXPECT_NE(r.pools->GetFishHeadPooledObject("hammerBoss", true, false), nullptr);
    // The pool name carries no boss mark. The first call finds no such fish in the ordinary table,
    // but once the boss call has made "hammerBossHead", the same request finds that pool and grows
    // it to two.
    EXPECT_NE(r.pools->GetFishHeadPooledObject("hammerBoss", false, false), nullptr);
    EXPECT_EQ(r.pools->Registry().PoolSize("hammerBossHead"), 2u);
    engine::Object* level4 = r.pools->GetBladePooledObject("demon", 4, false);
    ASSERT_NE(level4, nullptr);
    EXPECT_EQ(level4->name, "demon.3");
    // The pool is named after the level asked for, so level 4 has a pool of its own although its
    // objects come from the level-3 model.
    EXPECT_TRUE(r.Listed("demon_4"));
    EXPECT_NE(r.pools->GetGoldenFishPooledObject("goldenshield", false), nullptr);
    EXPECT_NE(r.pools->GetMiniFishPooledObject("robotfish", false), nullptr);
    EXPECT_TRUE(r.Listed("robotfish_Asset"));
}

TEST(GamePoolManager, MissingVisualsOrTemplatesGiveNothing) {
    PoolRig r;
    LogLines log;
    EXPECT_EQ(r.pools->GetFishBodyPooledObject("whale", false, false), nullptr);  // no visual record
    EXPECT_EQ(r.pools->GetFishHeadPooledObject("orca", false, false), nullptr);   // no head model
    EXPECT_EQ(r.pools->GetBladePooledObject("katana", 3, false), nullptr);        // no level-3 model
    EXPECT_EQ(r.pools->GetFishBodyPooledObject("shark", true, false), nullptr);   // not a boss visual
    // The four refused requests left no empty pools behind in the list.
    EXPECT_TRUE(r.pools->CurPoolList().empty());
    // This fish has a visual record, but nothing is registered under its body id, so the lookup
    // fails one step later and the error names the template.
    r.f.Assets().FishAssets.push_back(FishAsset{"ghost", "ghost.body", "", "", ""});
    EXPECT_EQ(r.pools->GetFishBodyPooledObject("ghost", false, false), nullptr);   // template unknown
    EXPECT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.back().find("ghost.body"), std::string::npos);
    // Effect pools come from EffectPool components rather than the tables, so an unknown name
    // cannot be created on demand.
    EXPECT_EQ(r.pools->GetEffectPooledObject("notInTheScene", false), nullptr);
}

TEST(GamePoolManager, BotListsByRarityFromTheMapAndTheRoad) {
    PoolRig r;
    r.pools->InitBotDatas("atlantic");
    // Rare came first, so its "nemo" counts before the Normal row; repeats stay.
    EXPECT_EQ(r.pools->FishCustomSpawnList[ItemRate::Rare], (std::vector<std::string>{"orca", "nemo", "orca"}));
    EXPECT_EQ(r.pools->FishCustomSpawnList[ItemRate::Normal], (std::vector<std::string>{"nemo", "squid"}));
    // A fish already in the Normal list is not added to another rarity.
    EXPECT_TRUE(r.pools->FishCustomSpawnList[ItemRate::Legend].empty());
    // Blades follow another rule than fish: the repeated "katana" is listed once, yet "demon" may
    // stand under both Normal and Legend.
    EXPECT_EQ(r.pools->BladeCustomSpawnList[ItemRate::Rare], std::vector<std::string>{"katana"});
    EXPECT_EQ(r.pools->BladeCustomSpawnList[ItemRate::Normal], (std::vector<std::string>{"steel", "demon"}));
    EXPECT_EQ(r.pools->BladeCustomSpawnList[ItemRate::Legend], std::vector<std::string>{"demon"});
    // Road trails of the map's stretch first, then every free or video trail not hidden.
    EXPECT_EQ(r.pools->TrailCustomSpawnList[ItemRate::Normal], (std::vector<std::string>{"skull", "bubbles"}));
    // "demon" is the rig's one Legend blade, both by its own rarity and in the map's Legend row.
    EXPECT_EQ(r.pools->GetBossBaleId(), "demon");
}

TEST(GamePoolManager, CreatePoolKeepsWhatTheNextMatchNeedsAndRemovesTheRest) {
    PoolRig r;
    engine::Object* energy = nullptr;
    {
        engine::Object* holder = r.f.t->CreateUnderConstruction("energyPool");
        auto* effect = holder->AddComponent<EffectPool>();
        // The component's fields are filled before construction is finished, because its start-up
        // code builds the pool from them.
        effect->poolName = "energy";
        effect->templateId = "fx.energy";
        effect->size = 3;
        r.f.t->FinishConstruction(holder);
        energy = r.pools->GetEffectPooledObject("energy", false);
        ASSERT_NE(energy, nullptr);
        // All three objects were built up front, so handing one out did not grow the pool.
        EXPECT_EQ(r.pools->Registry().PoolSize("energy"), 3u);
    }
    r.pools->CreatePool(r.Session());
    EXPECT_TRUE(r.Listed("sharkBody"));
    EXPECT_TRUE(r.Listed("steel_3"));
    EXPECT_TRUE(r.Listed("hammerBossBody"));
    EXPECT_TRUE(r.Listed("katana_2"));
    // A bot blade without a level-3 model just goes without that pool; it does not stop the
    // preparation as a player's item without visuals does.
    EXPECT_FALSE(r.Listed("katana_3"));
    EXPECT_TRUE(r.Listed("skullTrail"));
    EXPECT_FALSE(r.Listed("goldenshieldBody"));  // not a golden-fish map
    // The player's fish and the bots' fish get two bodies, the boss gets one.
    EXPECT_EQ(r.pools->Registry().PoolSize("sharkBody"), 2u);
    EXPECT_EQ(r.pools->Registry().PoolSize("hammerBossBody"), 1u);
    EXPECT_EQ(r.pools->Registry().PoolSize("orcaBody"), 2u);
    // The object is taken and given back, so the next match can show by its address that the pool
    // was kept and not rebuilt.
    engine::Object* sharkBody = r.pools->GetFishBodyPooledObject("shark", false, false);
    r.pools->ReturnToPool(*sharkBody);
    // Made on demand during the match.
    ASSERT_NE(r.pools->GetTrailPooledObject("bubbles", false), nullptr);
    ASSERT_NE(r.pools->GetMiniFishPooledObject("robotfish", false), nullptr);
    EXPECT_TRUE(r.Listed("robotfish_Asset"));

    // Counts are remembered here because an equal pool size alone would not reveal that the bodies
    // had been built again.
    int sharkBodies = r.made["shark.body"];
    r.pools->CreatePool(r.Session());
    // The same match again keeps its prepared pools and their objects.
    EXPECT_EQ(r.made["shark.body"], sharkBodies);
    EXPECT_EQ(r.pools->GetFishBodyPooledObject("shark", false, false), sharkBody);
    // Pools made on demand and not prepared again are removed; the effect pool stays.
    EXPECT_FALSE(r.pools->Registry().HasPool("robotfish_Asset"));
    EXPECT_TRUE(r.pools->Registry().HasPool("bubblesTrail"));  // prepared for both matches
    EXPECT_NE(r.pools->GetEffectPooledObject("energy", false), nullptr);
    // The effect object was handed out before either match and never returned, and it still
    // outlives the clean-up.
    EXPECT_TRUE(energy->IsAlive());

    // A match elsewhere drops this map's boss and prepares the golden fish there.
    r.pools->CreatePool(r.Session("halloween"));
    EXPECT_FALSE(r.pools->Registry().HasPool("hammerBossBody"));
    EXPECT_FALSE(r.pools->Registry().HasPool("orcaBody"));
    EXPECT_TRUE(r.pools->Registry().HasPool("goldenshieldBody"));
    // The player's fish is the same in the new session, so its pool survives the change of map.
    EXPECT_TRUE(r.pools->Registry().HasPool("sharkBody"));
    EXPECT_TRUE(r.pools->Registry().HasPool("energy"));
    r.pools->CreatePool(r.Session("endless"));
    // The mini fish pool was removed earlier, so both objects come from this preparation: an
    // endless map asks for two.
    EXPECT_EQ(r.pools->Registry().PoolSize("robotfish_Asset"), 2u);
}

TEST(GamePoolManager, APlayerFishWithoutVisualsStopsThePreparation) {
    PoolRig r;
    r.pools->CreatePool(r.Session());
    // A copy of the names, so a later change to the manager's list would show in the comparison.
    auto before = r.pools->CurPoolList();
    PoolSession broken = r.Session();
    broken.FishId = "whale";
    EXPECT_THROW(r.pools->CreatePool(broken), PoolSetupError);
    broken = r.Session();
    broken.BladeId = "none";
    EXPECT_THROW(r.pools->CreatePool(broken), PoolSetupError);
    // Both throws leave the previous match's pools as they were. The player's visuals therefore
    // have to be checked before CreatePool removes or lists anything; a later check would leave a
    // half-changed set.
    EXPECT_EQ(r.pools->CurPoolList(), before);
    EXPECT_TRUE(r.pools->Registry().HasPool("sharkBody"));
}
