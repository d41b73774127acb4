/*
 * Turns a match's session into a set of named object pools and later serves objects from them.
 * CreatePool has InitBotDatas collect the bot ids by rarity, gathers name, template and size for
 * each pool wanted, then compares those names with the previous match's to decide what to remove.
 * The Get...PooledObject methods rebuild the same names from an asset id, so the suffixes "Body",
 * "Head", "Trail", "_Asset" and "_" plus level must agree on both sides. The random id methods
 * draw from the lists that InitBotDatas filled.
 */
#include "data/game_pool_manager.h"

#include "data/content_random.h"
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// An empty list gives an empty string. The bounds passed are 0 and the size, so this relies on
// Range leaving out its upper bound: three entries need an index from 0 to 2.
std::string RandomEntry(const std::vector<std::string>& list) {
    if (list.empty()) return {};
    return list[data::ContentRandom(data::kBotsStream).Range(0, static_cast<int>(list.size()))];
}

// Drives both the keys made by EmptyRates and the loops in CreatePool. A rarity missing here would
// get no pools prepared, even if a map row filled its list.
constexpr ItemRate kRates[] = {ItemRate::Normal, ItemRate::Rare, ItemRate::Legend};

// Dereferences the singleton directly, so GameConfigManager has to exist before any method here
// that reads the tables.
GameConfigManager& Config() { return *GameConfigManager::Instance(); }

}  // namespace

// The random id methods are const and read the maps with at(), which throws on a missing key, so
// each rarity needs an entry even when it has no ids.
GamePoolManager::IdsByRate GamePoolManager::EmptyRates() {
    IdsByRate map;
    for (ItemRate rate : kRates) map[rate] = {};
    return map;
}

void GamePoolManager::OnCreated() { Init(); }

void GamePoolManager::Init() {
    // The holder doubles as the "already set up" mark, so a second call does not create another
    // one.
    if (registry_.Holder()) return;
    // A source given through SetTemplates before this point is kept; otherwise the shared catalog
    // is used.
    if (!ownTemplates_) registry_.SetTemplates(&Templates());
    // The holder stays inactive, so objects made into it wake only when taken out.
    engine::Object* holder = GetEngine().CreateObject("[Pools]", &GetObject());
    holder->SetActive(false);
    registry_.SetHolder(holder);
}

// When the hook is set its answer replaces the road table's; the two are not merged.
std::vector<ProgressionDataConfig::ProgressUnlockInOrder> GamePoolManager::RoadItemsAfterMap(const std::string& mapId) const {
    if (roadItemsAfterMap) return roadItemsAfterMap(mapId);
    return Config().ProgressionDataConfig->Data.GetAllItemInMap(mapId);
}

// Rebuilds the three lists from scratch, so ids from the previous map do not carry over. It makes
// no pools itself.
void GamePoolManager::InitBotDatas(const std::string& mapId) {
    FishCustomSpawnList = EmptyRates();
    BladeCustomSpawnList = EmptyRates();
    TrailCustomSpawnList = EmptyRates();
    const FishDataConfig& tables = *Config().FishDataConfig;

    // Trails from both sources below go under Normal, the one rarity GetRandomTrailId reads. The
    // road's trails come first and need only a shop record.
    std::vector<std::string>& trails = TrailCustomSpawnList[ItemRate::Normal];
    for (const auto& node : RoadItemsAfterMap(mapId))
        if (node.type == "trail" && tables.GetTrailShopById(node.id) && !Contains(trails, node.id))
            trails.push_back(node.id);
    for (const TrailData& trail : tables.TrailDatas) {
        // Tests the rest of the trail table: a trail must not be hidden and must be free or earned
        // by video. One already added from the road is skipped, so it does not get a double chance
        // in the random draw.
        bool eligible = trail.ShopData.MapEvent != MapEvent::Hidden &&
                        (trail.ShopData.UnlockType == TrailUnlockType::VideoReward ||
                         trail.ShopData.UnlockType == TrailUnlockType::Free);
        if (eligible && !Contains(trails, trail.Id)) trails.push_back(trail.Id);
    }

    const MapData* map = tables.GetMapById(mapId);
    // For an unknown map the trails are already filled, while fish and blades stay empty and the
    // random id methods fall back to the full tables.
    if (!map) return;
    for (const ListBotMapCustom& custom : map->ListCustom) {
        std::vector<std::string>& fish = FishCustomSpawnList[custom.ItemRate];
        for (const std::string& id : custom.ListBotAppear)
            if (tables.GetFishShopById(id) && !Contains(FishCustomSpawnList[ItemRate::Normal], id)) fish.push_back(id);
        // Duplicates are checked within this rarity only, so a blade may be listed under both
        // Normal and Legend. Ids without a shop record are dropped.
        std::vector<std::string>& blades = BladeCustomSpawnList[custom.ItemRate];
        for (const std::string& id : custom.ListBladeAppear)
            if (tables.GetBladeShopById(id) && !Contains(blades, id)) blades.push_back(id);
    }
}

void GamePoolManager::CreatePool(const PoolSession& session) {
    GameConfigManager& config = Config();
    const FishAssetsConfig& assets = *config.FishAssetsConfig;
    const FishAsset* playerFish = assets.FindFishAssetById(session.FishId);
    if (!playerFish) throw PoolSetupError("create_pool: no visuals for the fish " + session.FishId);
    const BladeAsset* playerBlade = assets.FindBladeAssetById(session.BladeId);
    if (!playerBlade) throw PoolSetupError("create_pool: no visuals for the blade " + session.BladeId);

    // Also holds the names of pools that GetOnDemand added during the last match, so those are
    // considered for removal too.
    std::vector<std::string> old = curPoolList_;
    InitBotDatas(session.MapId);
    std::vector<PoolDescription> wanted;
    // A fish "F1" with bodySize 2 gives "F1Body" with size 2 and "F1Head" with size 1. A part with
    // no template is left out.
    auto addFish = [&](const FishAsset& fish, int bodySize) {
        if (!fish.Body.empty()) wanted.push_back({fish.Id + "Body", fish.Body, bodySize});
        if (!fish.Head.empty()) wanted.push_back({fish.Id + "Head", fish.Head, 1});
    };
    // Blade "B1" gives "B1_1", "B1_2" and "B1_3", each with size 2, minus any level that has no
    // template.
    auto addBlade = [&](const BladeAsset& blade) {
        for (int level = 1; level <= 3; ++level) {
            std::string templateId = blade.GetSpriteByLevel(level);
            if (!templateId.empty()) wanted.push_back({blade.Id + "_" + std::to_string(level), templateId, 2});
        }
    };

    addFish(*playerFish, 2);
    addBlade(*playerBlade);
    for (ItemRate rate : kRates)
        for (const std::string& id : FishCustomSpawnList[rate])
            if (const FishAsset* fish = assets.FindFishAssetById(id)) addFish(*fish, 2);
    // Uses the saved selection, which can differ from the MapId given to InitBotDatas. If it is
    // unknown, the boss, golden fish and companion steps are skipped.
    const MapData* map = config.FishDataConfig->GetMapById(session.MapIdSelected);
    if (map)
        if (const FishAsset* boss = assets.FindBossAssetById(map->BossId)) addFish(*boss, 1);
    // Golden fish share the "Body" suffix with ordinary fish, so their ids must differ from fish
    // ids or both would use one pool name.
    if (map && map->MapMode == MapMode::GoldenFish)
        for (const GoldenFishData& golden : map->GoldenFishList)
            if (const GoldenFishAsset* asset = assets.FindGoldenFishAssetById(golden.Id); asset && !asset->FishBody.empty())
                wanted.push_back({asset->Id + "Body", asset->FishBody, 1});
    for (ItemRate rate : kRates)
        for (const std::string& id : BladeCustomSpawnList[rate])
            if (const BladeAsset* blade = assets.FindBladeAssetById(id)) addBlade(*blade);
    // Endless maps prepare every companion that has a body, not a selection made by the map.
    if (map && map->MapMode == MapMode::Endless)
        for (const MiniFishAsset& mini : assets.MiniFishAssets)
            if (!mini.FishBody.empty()) wanted.push_back({mini.Id + "_Asset", "minifish_" + mini.FishBody, 2});
    for (ItemRate rate : kRates)
        for (const std::string& id : TrailCustomSpawnList[rate])
            if (const TrailAsset* trail = assets.FindTrailAssetById(id); trail && !trail->Trail.empty())
                wanted.push_back({trail->Id + "Trail", trail->Trail, 2});

    curPoolList_.clear();
    for (const PoolDescription& d : wanted) {
        if (auto it = std::find(old.begin(), old.end(), d.name); it != old.end()) old.erase(it);
        curPoolList_.push_back(d.name);
    }
    // The second check matters because names can repeat. With old {A, A, B} and wanted {A, C}, the
    // loop above erases one A and leaves {A, B}; A is still wanted and is spared, so only B is
    // removed.
    for (const std::string& name : old)
        if (!Contains(curPoolList_, name)) registry_.RemovePool(name);
    // Runs for pools kept from the last match as well, and for names listed twice, such as a
    // player's fish that is also a bot fish. AddPool therefore gets names the registry may already
    // hold.
    for (const PoolDescription& d : wanted) registry_.AddPool(d.name, d.templateId, d.size);
}

// The template id matters only when the pool is missing; an existing pool is used as it is.
// Returns null when a missing pool has no template or cannot be added.
engine::Object* GamePoolManager::GetOnDemand(const std::string& name, const std::string& templateId, bool activate) {
    if (!registry_.HasPool(name)) {
        if (templateId.empty() || !registry_.AddPool(name, templateId, 1)) return nullptr;
        // Recorded so that the next CreatePool can remove this pool if it is no longer wanted.
        curPoolList_.push_back(name);
    }
    return registry_.Get(name, activate);
}

engine::Object* GamePoolManager::GetFishBodyPooledObject(const std::string& fishAssetId, bool isBoss, bool activateObject) {
    const FishAssetsConfig& assets = *Config().FishAssetsConfig;
    // isBoss only chooses the table to search. It is not part of the pool name, so a boss and a
    // fish with the same id would share a pool.
    const FishAsset* asset = isBoss ? assets.FindBossAssetById(fishAssetId) : assets.FindFishAssetById(fishAssetId);
    std::string name = fishAssetId + "Body";
    // A pool that already exists can serve the request even without a visual record; only when
    // both are missing is there nothing to build from.
    if (!registry_.HasPool(name) && !asset) return nullptr;
    return GetOnDemand(name, asset ? asset->Body : std::string(), activateObject);
}

engine::Object* GamePoolManager::GetFishHeadPooledObject(const std::string& fishAssetId, bool isBoss, bool activateObject) {
    const FishAssetsConfig& assets = *Config().FishAssetsConfig;
    const FishAsset* asset = isBoss ? assets.FindBossAssetById(fishAssetId) : assets.FindFishAssetById(fishAssetId);
    std::string name = fishAssetId + "Head";
    if (!registry_.HasPool(name) && !asset) return nullptr;
    return GetOnDemand(name, asset ? asset->Head : std::string(), activateObject);
}

engine::Object* GamePoolManager::GetBladePooledObject(const std::string& bladeAssetId, int level, bool activateObject) {
    const BladeAsset* asset = Config().FishAssetsConfig->FindBladeAssetById(bladeAssetId);
    std::string name = bladeAssetId + "_" + std::to_string(level);
    if (!registry_.HasPool(name) && !asset) return nullptr;
    std::string templateId;
    // Any level other than 1 or 2 takes the Lv3 template, while the pool name keeps the number
    // asked for: level 5 of "B1" gives a pool "B1_5" built from Lv3.
    if (asset) templateId = level == 1 ? asset->Lv1 : level == 2 ? asset->Lv2 : asset->Lv3;
    return GetOnDemand(name, templateId, activateObject);
}

engine::Object* GamePoolManager::GetTrailPooledObject(const std::string& trailAssetId, bool activateObject) {
    const TrailAsset* asset = Config().FishAssetsConfig->FindTrailAssetById(trailAssetId);
    std::string name = trailAssetId + "Trail";
    if (!registry_.HasPool(name) && !asset) return nullptr;
    return GetOnDemand(name, asset ? asset->Trail : std::string(), activateObject);
}

engine::Object* GamePoolManager::GetMiniFishPooledObject(const std::string& miniFishAssetId, bool activateObject) {
    const MiniFishAsset* asset = Config().FishAssetsConfig->FindMiniFishAssetFromId(miniFishAssetId);
    std::string name = miniFishAssetId + "_Asset";
    if (!registry_.HasPool(name) && !asset) return nullptr;
    // A companion is its rig made into a companion model (the "minifish_" templates).
    return GetOnDemand(name, asset && !asset->FishBody.empty() ? "minifish_" + asset->FishBody : std::string(),
                       activateObject);
}

engine::Object* GamePoolManager::GetGoldenFishPooledObject(const std::string& goldenFishAssetId, bool activateObject) {
    const GoldenFishAsset* asset = Config().FishAssetsConfig->FindGoldenFishAssetById(goldenFishAssetId);
    std::string name = goldenFishAssetId + "Body";
    if (!registry_.HasPool(name) && !asset) return nullptr;
    return GetOnDemand(name, asset ? asset->FishBody : std::string(), activateObject);
}

// Goes straight to the registry: a missing effect pool is not created on demand, and the name is
// not recorded in curPoolList_.
engine::Object* GamePoolManager::GetEffectPooledObject(const std::string& effectId, bool activateObject) {
    return registry_.Get(effectId, activateObject);
}

// Draws from the Normal fish of the map, then from the whole fish table if there are none. The
// result is empty when the table gives nothing either, so callers must handle an empty id.
std::string GamePoolManager::GetRandomBotId() const {
    const auto& list = FishCustomSpawnList.at(ItemRate::Normal);
    if (!list.empty()) return RandomEntry(list);
    auto fish = Config().FishDataConfig->RandomFish();
    return fish ? fish->Id : std::string();
}

std::string GamePoolManager::GetRandomBladeId() const {
    const auto& list = BladeCustomSpawnList.at(ItemRate::Normal);
    if (!list.empty()) return RandomEntry(list);
    auto blade = Config().FishDataConfig->RandomBlade();
    return blade ? blade->Id : std::string();
}

std::string GamePoolManager::GetRandomTrailId() const {
    const auto& list = TrailCustomSpawnList.at(ItemRate::Normal);
    if (!list.empty()) return RandomEntry(list);
    auto trail = Config().FishDataConfig->RandomTrail();
    return trail ? trail->Id : std::string();
}

// Takes the highest rarity that has blades: with Legend empty and two Rare blades, it draws one of
// those two and never looks at Normal. The bot level table is the last resort.
std::string GamePoolManager::GetBossBaleId() const {
    for (ItemRate rate : {ItemRate::Legend, ItemRate::Rare, ItemRate::Normal}) {
        const auto& list = BladeCustomSpawnList.at(rate);
        if (!list.empty()) return RandomEntry(list);
    }
    return Config().BotLevelConfig->RandomBladeId();
}
