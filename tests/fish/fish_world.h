/*
 * Builds a small playable setting around real tables, pools and templates, with the match swapped
 * for one whose answers are plain fields. A test makes a record, spawns a fish from it, changes
 * the match's fields or the fish, steps frames, then reads back the fish and what it reported. The
 * match and the picture source are installed globally while a world lives and are taken out again
 * when it ends, so worlds should follow one another and not overlap.
 */
#pragma once
// An arena for the fish's tests: the built content's tables and art indexes, the
// match pools over the fish templates, and a match the test steers (state, map,
// outcome) that records what the fish report to it.
#include "../data/data_fixture.h"

#include "data/game_pool_manager.h"
#include "data/template_catalog.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/sprites.h"
#include "engine/ui/sprite_source.h"
#include "fish/fish_behavior.h"
#include "fish/fish_match.h"
#include "fish/fish_renderer.h"
#include "fish/fish_templates.h"
#include "fish/player_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_fish {

// Questions are answered straight from the fields, so a change by the test shows at the next call.
// Reports are either counted, stored in order, or dropped by an empty body.
struct TestMatch final : FishMatch {
    GameState state = GameState::Playing;
    MapMode mode = MapMode::Default;
    std::string mapId = "default";
    float maxSpeed = 18;
    bool decided = false;
    engine::Object* nameLayer = nullptr;

    int lost = 0, revivedBySkill = 0, zooms = 0;
    std::vector<std::pair<std::string, float>> points;
    // Each entry is the kill count, then the combo: a fourth kill in an unbroken combo adds {4,
    // 4}.
    std::vector<std::pair<int, int>> kills;

    // Stays true whatever the state is; tests stop play-time clocks through state instead.
    bool IsRunning() const override { return true; }
    GameState State() const override { return state; }
    MapMode Mode() const override { return mode; }
    std::string MapId() const override { return mapId; }
    float MaxScaleSpeed() const override { return maxSpeed; }
    bool IsOutcomeDecided() const override { return decided; }
    engine::Object* NameLayer() const override { return nameLayer; }
    void NotifyPointChanged(const std::string& id, float point) override { points.emplace_back(id, point); }
    void UpdatePlayerEnergy(float, float) override {}
    void UpdatePlayerCoin(int) override {}
    void UpdatePlayerKill(int kill, int combo) override { kills.emplace_back(kill, combo); }
    void ShowKillPoint(int, glm::vec3) override {}
    void ShowCoinPoint(int, glm::vec3) override {}
    void StartInkEffect() override {}
    void Lose(bool) override { ++lost; }
    void ReviveFromPassiveSkill() override { ++revivedBySkill; }
    void ZoomCamera(float, float) override {}
    // Only this call raises zooms; ZoomCamera and ResetCameraZoom leave no trace.
    void SetCameraZoom(float, float, float, bool) override { ++zooms; }
    void ResetCameraZoom() override {}
    void ZoomWithKillSnowBall(int) override {}
    void SlowdownWorld(float, float) override {}

    // The blade skills' and companions' questions and reports.
    bool showRevive = false;
    engine::Object* driverObject = nullptr;
    int zoomsOut = 0;
    std::vector<SkillsBladeEnum> playerSkillsEnded;
    void ZoomCameraOut(float, float) override { ++zoomsOut; }
    void PlayerBladeSkillEnded(SkillsBladeEnum skill) override { playerSkillsEnded.push_back(skill); }
    bool IsShowRevive() const override { return showRevive; }
    engine::Object* DriverObject() const override { return driverObject; }
};

// The world's pictures are the built content's atlases.
class AtlasPictures final : public engine::SpriteSource {
public:
    // A name the atlases lack gives an empty optional, not a fault.
    std::optional<engine::SpriteRef> Find(const std::string& name) override {
        const engine::SpriteRef* s = engine::Sprites::Get().Find(name);
        return s ? std::optional<engine::SpriteRef>(*s) : std::nullopt;
    }
};

struct FishWorld {
    testing_data::TablesFixture tables;
    TemplateCatalog templates;
    GamePoolManager* pools = nullptr;
    TestMatch match;
    engine::Object* nameLayer = nullptr;

    FishWorld() {
        engine::Sprites::Get().LoadFolder(testing_data::ContentDir() + "/art");
        engine::SpriteSource::Install(std::make_unique<AtlasPictures>());
        engine::Object* holder = tables.t->CreateObject("GamePoolManager");
        pools = holder->AddComponent<GamePoolManager>();
        FishTemplates::Register(templates);
        pools->SetTemplates(&templates);
        nameLayer = tables.t->CreateObject("Names");
        // A test with a real canvas may point the match at another layer after this, as the
        // match's field is separate from the world's own.
        match.nameLayer = nameLayer;
        pools->Registry().AddPool("playerName", "playerName", 2);
        pools->Registry().AddPool("crown", "crown", 2);
        FishMatch::Install(&match);
    }
    ~FishWorld() {
        // Runs before the members are destroyed, so the global never points at a dead match.
        FishMatch::Install(nullptr);
        engine::SpriteSource::Install(nullptr);
    }

    engine::Engine& E() { return *tables.t.engine; }
    GamePlayConfig& Tuning() { return *tables.config->GamePlayConfig; }
    void Frames(int n) { tables.t.Frames(n); }
    // Steps are sixtieths of a second, rounded to the nearest whole frame: 0.3 s gives 18.5, cut
    // to 18. Without the half, a product just under 18 would lose a frame.
    void Seconds(double s) { tables.t.Frames(static_cast<int>(s * 60 + 0.5)); }

    // A fish record from the tables: the fish, blade and trail by id.
    FishBase Record(const std::string& id, const std::string& fish = "shark", const std::string& blade = "steel",
                    const std::string& trail = "") {
        FishBase b;
        b.Id = id;
        b.Name = "fish" + id;
        // Ordinary fish are looked up first, then bosses. An id in neither table leaves the
        // default data without complaint, and a boss found here does not get IsBoss set; the test
        // does that itself.
        if (auto f = tables.Fish().GetFishById(fish)) b.FishData = *f;
        else if (auto boss = tables.Fish().GetBossById(fish)) b.FishData = *boss;
        if (auto bl = tables.Fish().GetBladeById(blade)) b.BladeData = *bl;
        // The table's own skills are dropped so that a test meets only those it adds.
        b.FishData.Skills.clear();
        if (!trail.empty())
            if (auto tr = tables.Fish().GetTrailById(trail)) b.TrailData = *tr;
        return b;
    }

    // Stops short of Init, so a test can hide the fish or change it before set-up. The parts are
    // added while the object is still under construction, so they are all present when it
    // finishes. Classes derived from PlayerController get the player's parts too.
    template <class T = FishBehavior> T* MakeFish(const std::string& name) {
        engine::Object* o = E().CreateUnderConstruction(name);
        T* fish = o->AddComponent<T>();
        FishTemplates::AddFishParts(*o, std::is_base_of_v<PlayerController, T>);
        E().FinishConstruction(o);
        return fish;
    }

    template <class T = FishBehavior>
    T* Spawn(const std::string& name, const FishBase& record, glm::vec2 at) {
        T* fish = MakeFish<T>(name);
        fish->Init(record, at);
        return fish;
    }
};

// Faces a fish towards an angle at once (0 up, 90 left, 270 right).
inline void Face(FishBehavior& fish, float angle) {
    // Angles grow counter-clockwise from up, so 180 is down. Both angles are set before the turn
    // is asked for.
    fish.fishRenderer->SetAngle(angle);
    fish.fishRenderer->RootAngle(angle);
    fish.fishRenderer->TurnTowardsHeading(0);
}

}  // namespace testing_fish
