#pragma once
// A built map scene loaded into a bare engine with the game's registrations and
// the baked atlases, its arena manager initialised: what the arena tests look at.
#include "app/registration.h"
#include "engine/core/engine.h"
#include "engine/render/sprites.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/sprite_source.h"
#include "match/environment_manager.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace arena_test {

inline const std::string kContent = BLADEFIN_CONTENT_DIR;

// Every map of the shipped map table whose scene has been built, in table order.
inline std::vector<std::string> BuiltMaps() {
    std::ifstream in(kContent + "/tables/fish_data_config.json");
    nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> maps;
    if (table.is_discarded()) return maps;
    for (const auto& row : table["MapDatas"]) {
        const std::string scene = row.value("AssetId", "");
        if (std::filesystem::exists(kContent + "/scenes/" + scene + ".xml")) maps.push_back(scene);
    }
    return maps;
}

class AtlasSprites final : public engine::SpriteSource {
public:
    std::optional<engine::SpriteRef> Find(const std::string& name) override {
        const engine::SpriteRef* s = engine::Sprites::Get().Find(name);
        return s ? std::optional<engine::SpriteRef>(*s) : std::nullopt;
    }
};

// The baked atlases as the pictures of world sprites, for as long as it lives.
struct AtlasInstalled {
    AtlasInstalled() {
        if (!engine::Sprites::Get().Find("arena_common/bubble")) engine::Sprites::Get().LoadFolder(kContent + "/art");
        engine::SpriteSource::Install(std::make_unique<AtlasSprites>());
    }
    ~AtlasInstalled() { engine::SpriteSource::Install(nullptr); }
};

// Builds the map into `e` (whose clock and window the caller chose); pictures
// must be installed.
inline EnvironmentManager* LoadMap(engine::Engine& e, const std::string& id, bool& built) {
    bladefin::RegisterGameClasses();
    e.SetContentDir(kContent);
    built = engine::BuildSceneFile(e, kContent + "/scenes/" + id + ".xml");
    EnvironmentManager* arena = e.FindComponent<EnvironmentManager>();
    if (arena) arena->Init();
    return arena;
}

}  // namespace arena_test
