// Both map scenes drawn headless through a world camera, as the match shows them,
// saved beside the tests for a look (map-<id>-<place>.png: the middle with fish,
// pickups and a kill, a barrier, the floor, the surface; and map-<id>-whole.png
// with the barriers' colliders dotted in red over the whole arena). Checked: the
// scenery moves and draws without a fault, and a barrier's picture stands out of
// the open water around it.
#include "map_fixture.h"

#include "engine/animation/rig_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/window/window.h"
#include "engine/world/camera_2d.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_system.h"
#include "data/game_pool_manager.h"
#include "match/camera_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace engine;

namespace {

constexpr int kW = 1280, kH = 720;

class StepClock final : public RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

int Difference(glm::u8vec4 a, glm::u8vec4 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

struct Shots {
    arena_test::AtlasInstalled pictures;
    Window window{[] {
        WindowOptions o;
        o.headless = true;
        o.width = kW;
        o.height = kH;
        return o;
    }()};
    Graphics graphics{window};
    StepClock* clock = new StepClock;
    Engine engine{std::unique_ptr<RealClock>(clock)};
    Camera2D* camera = nullptr;
    EnvironmentManager* arena = nullptr;
    bool built = false;

    explicit Shots(const std::string& map) {
        window.Install(engine);
        graphics.Install(engine);
        WorldSystem::Get(engine).Install(graphics);
        // The match's camera: its controller gives the arena its view rectangle.
        Object* holder = engine.CreateUnderConstruction("GameplayCamera");
        holder->tag = "MainCamera";
        camera = holder->AddComponent<Camera2D>();
        camera->orthographicSize = CameraController::DefaultSize;
        holder->AddComponent<CameraController>();
        engine.FinishConstruction(holder);
        arena = arena_test::LoadMap(engine, map, built);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->now += 1.0 / 60;
            engine.Frame();
        }
    }
    void LookAt(glm::vec2 p, float halfHeight) {
        camera->GetObject().transform.localPosition = {p, 0};
        camera->orthographicSize = halfHeight;
    }
    // A fish of the roster for scale, swimming in place.
    void Fish(const std::string& rig, glm::vec2 at, bool mirror) {
        Object* o = engine.CreateObject(rig);
        o->transform.localPosition = {at, 0};
        if (mirror) o->transform.localScale.x = -1;
        auto* body = o->AddComponent<RigRenderer>();
        body->sortingLayer = "Fish";
        if (body->SetRig(rig)) body->Play("Swim", true);
    }
    std::optional<Bitmap> Shot(const std::string& name) {
        auto shot = graphics.DrawAndRead();
        if (shot) SavePng(*shot, std::string(BLADEFIN_TEST_ART_DIR) + "/map-" + name + ".png");
        return shot;
    }
    void DotColliders() {
        for (const auto& barrier : arena->ListBarrier) {
            auto* collider = barrier->GetComponent<PolygonCollider2D>();
            std::vector<glm::vec2> world = collider->WorldPoints();
            for (std::size_t i = 0; i < world.size(); ++i) {
                glm::vec2 a = world[i], b = world[(i + 1) % world.size()];
                for (float t = 0; t < 1; t += 0.1f) {
                    Object* dot = engine.CreateObject("dot");
                    dot->transform.localPosition = {a + (b - a) * t, 0};
                    dot->transform.localScale = {4, 4, 1};
                    auto* s = dot->AddComponent<SpriteRenderer>();
                    s->SetSprite("arena_common/dot");
                    s->sortingLayer = "UI";
                    s->color = {1, 0, 0, 1};
                }
            }
        }
    }
};

class MapShot : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(MapShot, ScenesDrawAroundTheArena) {
    const std::string map = GetParam();
    Shots s(map);
    ASSERT_TRUE(s.built);
    ASSERT_NE(s.arena, nullptr);
    ASSERT_TRUE(Sprites::Get().Find("arena_common/bubble"));
    Faults::Reset();
    s.Fish("fish_shark", {-2, 0.5f}, false);
    s.Fish("fish_nemo", {6, 3}, true);
    s.Fish("fish_turtle", {-9, -4}, false);
    // The pickups and a kill as the pools make them.
    const std::pair<const char*, glm::vec2> pickups[] = {{"energy", {-12, 5}}, {"energy", {11, -6}}, {"coincollect", {4, 7}},
                                                         {"chestcollect", {14, -8}}, {"fishMeat1", {-5, -6}},
                                                         {"fishMeat2", {-3, -7.5f}}, {"fishMeat3", {-6.5f, -8}},
                                                         {"sharkBone", {-4.5f, -7}}};
    for (auto& [name, at] : pickups) {
        Object* made = GamePoolManager::Templates().Instantiate(name, *s.engine.CreateObject(name));
        ASSERT_NE(made, nullptr) << name;
        made->transform.localPosition = {at, 0};
    }
    s.Frames(25);
    Object* kill = GamePoolManager::Templates().Instantiate("killBurst", *s.engine.CreateObject("kill"));
    ASSERT_NE(kill, nullptr);
    kill->transform.localPosition = {2.5f, 1, 0};
    s.Frames(5);
    auto centre = s.Shot(map + "-centre");
    ASSERT_TRUE(centre);
    EXPECT_GT(WorldSystem::Get(s.engine).LastDrawnCount(), 8u) << "water, light, bubbles, schools and fish";

    // Travelling to a barrier keeps the scenery rows under the view; the barrier
    // stands out of the water a little above it.
    const auto& barrier = s.arena->ListBarrier.front();
    glm::vec2 rock = glm::vec2(barrier->WorldPosition());
    for (int step = 1; step <= 30; ++step) {
        s.LookAt(rock * (step / 30.0f), CameraController::DefaultSize);
        s.Frames(1);
    }
    s.Frames(10);
    auto near = s.Shot(map + "-" + barrier->name);
    ASSERT_TRUE(near);
    Camera2D& cam = *s.camera;
    glm::vec2 on = cam.WorldToScreen(rock), beside = cam.WorldToScreen(rock + glm::vec2(0, 9.5f));
    EXPECT_GT(Difference(near->At(int(on.x), int(on.y)), near->At(int(beside.x), int(beside.y))), 60);

    // Where the camera stops at the floor and at the surface.
    for (auto [place, at] : {std::pair{"floor", glm::vec2(-40, -45)}, std::pair{"surface", glm::vec2(30, 45)}}) {
        s.LookAt(at, CameraController::DefaultSize);
        s.Frames(20);
        EXPECT_TRUE(s.Shot(map + "-" + place));
    }

    s.LookAt({0, 0}, 56);
    s.DotColliders();
    s.Frames(2);
    EXPECT_TRUE(s.Shot(map + "-whole"));
    EXPECT_EQ(Faults::Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, MapShot, ::testing::ValuesIn(arena_test::BuiltMaps()));
