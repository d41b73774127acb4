/*
 * Builds a test engine with a GameConfigManager on it, so that tests can reach the fish and asset
 * tables directly, and supplies makers of minimal fish and blade rows whose Id, AssetId and shop
 * name agree.
 */
#pragma once
// A test engine with the content holder loaded from the built game's tables.
#include "data/game_config_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

#include "../framework/test_engine.h"

#include <string>

namespace testing_data {

inline std::string ContentDir() { return BLADEFIN_CONTENT_DIR; }

struct TablesFixture {
    testing_support::TestEngine t;
    GameConfigManager* config = nullptr;

    // The order counts: the content folder is set before the holder exists, and tablesFolder is
    // changed before FinishConstruction. Passing false points the manager at a folder that is not
    // there, for tests without content.
    explicit TablesFixture(bool loadContent = true, std::uint64_t seed = 1) : t(seed) {
        if (loadContent) t->SetContentDir(ContentDir());
        engine::Object* holder = t->CreateUnderConstruction("GameConfigManager");
        config = holder->AddComponent<GameConfigManager>();
        if (!loadContent) config->tablesFolder = "/nonexistent";
        t->FinishConstruction(holder);
    }
    FishDataConfig& Fish() { return *config->FishDataConfig; }
    FishAssetsConfig& Assets() { return *config->FishAssetsConfig; }
};

inline FishData MakeFish(const std::string& id, std::vector<SkillEnum> skills = {}) {
    FishData f;
    f.Id = f.AssetId = f.ShopData.Name = id;
    f.Skills = std::move(skills);
    f.ShopData.ValueRequireUnlock = 3;
    return f;
}

inline BladeData MakeBlade(const std::string& id, ItemRate rate = ItemRate::Normal) {
    BladeData b;
    b.Id = b.AssetId = b.ShopData.Name = id;
    b.ShopData.Rate = rate;
    return b;
}

}  // namespace testing_data
