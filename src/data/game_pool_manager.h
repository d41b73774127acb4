#pragma once
// The match's object pools: before each match it prepares the pools the match needs
// (bodies, heads, blades, trails, companions, golden fish), removes the previous
// match's pools that are no longer needed, hands out objects by asset id (creating a
// missing pool on demand) and draws the match's bot fish, blade and trail ids by
// rarity. The effect pools are set up by the scene and never removed here.
#include "data/content_enums.h"
#include "data/object_pool_registry.h"
#include "data/progression_data_config.h"
#include "data/template_catalog.h"
#include "engine/core/ref.h"
#include "framework/singleton/singleton_mono.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

class PoolTemplateSource;

// The loadout and map of the match being prepared.
struct PoolSession {
    std::string MapId;          // the session's map (bot lists, road stretch)
    std::string FishId;         // the player's fish
    std::string BladeId;        // the player's blade
    std::string TrailId;        // the player's trail; may be empty (an online launch)
    std::string MapIdSelected;  // the saved map selection (boss, golden fish, companions)
};

// The player's fish or blade has no visual record: the match cannot be prepared.
class PoolSetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GamePoolManager : public SingletonMono<GamePoolManager> {
public:
    GFRAMEWORK_TYPE_NAME(GamePoolManager)
    using IdsByRate = std::map<ItemRate, std::vector<std::string>>;

    // Built with the three rarity keys so that a match launched without CreatePool
    // (the online launch) finds empty lists.
    IdsByRate FishCustomSpawnList = EmptyRates();
    IdsByRate BladeCustomSpawnList = EmptyRates();
    IdsByRate TrailCustomSpawnList = EmptyRates();
    const std::vector<std::string>& CurPoolList() const { return curPoolList_; }

    // The road nodes that follow a map up to the next map; the road manager can take
    // this over, the default reads the road table.
    std::function<std::vector<ProgressionDataConfig::ProgressUnlockInOrder>(const std::string& mapId)> roadItemsAfterMap;

    void OnCreated() override;
    bool WantsUpdate() const override { return false; }

    void Init();
    void SetTemplates(PoolTemplateSource* templates) {
        registry_.SetTemplates(templates);
        ownTemplates_ = true;
    }
    // The builders of the game's pooled objects (fish parts, pickups, effects), each
    // registered by its owner at start; the pools make their objects from these
    // unless another source was set.
    static TemplateCatalog& Templates() {
        static TemplateCatalog catalog;
        return catalog;
    }
    ObjectPoolRegistry& Registry() { return registry_; }

    // Prepares the coming match's pools. Throws PoolSetupError when the player's fish
    // or blade has no visual record (nothing is changed then).
    void CreatePool(const PoolSession& session);
    void InitBotDatas(const std::string& mapId);

    engine::Object* GetFishBodyPooledObject(const std::string& fishAssetId, bool isBoss, bool activateObject);
    engine::Object* GetFishHeadPooledObject(const std::string& fishAssetId, bool isBoss, bool activateObject);
    engine::Object* GetBladePooledObject(const std::string& bladeAssetId, int level, bool activateObject);
    engine::Object* GetTrailPooledObject(const std::string& trailAssetId, bool activateObject);
    engine::Object* GetMiniFishPooledObject(const std::string& miniFishAssetId, bool activateObject);
    engine::Object* GetGoldenFishPooledObject(const std::string& goldenFishAssetId, bool activateObject);
    engine::Object* GetEffectPooledObject(const std::string& effectId, bool activateObject);
    void ReturnToPool(engine::Object& object) { registry_.Return(object); }

    std::string GetRandomBotId() const;
    std::string GetRandomBladeId() const;
    std::string GetRandomTrailId() const;
    std::string GetBossBaleId() const;

private:
    struct PoolDescription {
        std::string name;
        std::string templateId;
        int size;
    };
    static IdsByRate EmptyRates();
    engine::Object* GetOnDemand(const std::string& name, const std::string& templateId, bool activate);
    std::vector<ProgressionDataConfig::ProgressUnlockInOrder> RoadItemsAfterMap(const std::string& mapId) const;

    ObjectPoolRegistry registry_;
    bool ownTemplates_ = false;
    std::vector<std::string> curPoolList_;
};
