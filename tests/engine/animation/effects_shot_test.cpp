// A swimming shark with its trail and a burst, drawn headless by a world camera
// from the built content and saved beside the tests (effects-shot.png) for a
// look: the body, the ribbon behind it and the burst's sparks each show up on the
// water.
#include "engine/animation/line_trail.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/rig_renderer.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/render/sprites.h"
#include "engine/window/window.h"
#include "engine/world/camera_2d.h"
#include "engine/world/world_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int kW = 960, kH = 540;
// With a 540 pixel high window this makes 540 / 8 = 67.5 pixels to a world unit.
constexpr float kHalfHeight = 4;  // world units from the middle to the top edge
const glm::vec4 kWater{0.12f, 0.42f, 0.62f, 1};

class StepClock final : public RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

// Mirrors the view of the test's camera, which stays at the origin, so the checks can find world
// points in the picture. World y runs up and window y down, hence the negative scale. The burst at
// (2.4, 1.2) lands on pixel (642, 189). A change to the camera's place or size must be made here
// too.
glm::mat4 WorldToWindow() {
    float ppu = kH / (2 * kHalfHeight);
    glm::mat4 m(1);
    m[0][0] = ppu;
    m[1][1] = -ppu;
    m[3] = {kW / 2.0f, kH / 2.0f, 0, 1};
    return m;
}

glm::vec2 Pixel(glm::vec2 world) { return glm::vec2(WorldToWindow() * glm::vec4(world, 0, 1)); }

// How far a pixel is from the water's colour.
int FromWater(const Bitmap& shot, glm::vec2 at) {
    glm::u8vec4 p = shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
    // Adding 0.5 before the cut to whole numbers rounds to the nearest: red is 0.12 * 255 = 30.6,
    // which becomes 31.
    glm::ivec3 water = glm::ivec3(glm::vec3(kWater) * 255.0f + 0.5f);
    return std::abs(p.r - water.r) + std::abs(p.g - water.g) + std::abs(p.b - water.b);
}

}  // namespace

TEST(EffectsShot, SharkSwimsWithItsTrailPastABurst) {
    WindowOptions options;
    options.headless = true;
    options.width = kW;
    options.height = kH;
    Window window(options);
    // Locals are destroyed in reverse, so the engine goes first, then the graphics, then the
    // window they were set up on. Keep this order of declaration.
    Graphics graphics(window);
    StepClock* clock = new StepClock;
    Engine engine{std::unique_ptr<RealClock>(clock)};
    window.Install(engine);
    graphics.Install(engine);
    WorldSystem::Get(engine).Install(graphics);
    engine.SetContentDir(BLADEFIN_CONTENT_DIR);
    auto* camera = engine.CreateObject("Camera")->AddComponent<Camera2D>();
    camera->orthographicSize = kHalfHeight;
    camera->backgroundColor = kWater;
    // The art has to be loaded before the rig and the trail's sprite are asked for by name below.
    ASSERT_GT(Sprites::Get().LoadFolder(std::string(BLADEFIN_CONTENT_DIR) + "/art"), 0);
    Faults::Reset();

    Object* shark = engine.CreateObject("Shark");
    auto* body = shark->AddComponent<RigRenderer>();
    ASSERT_TRUE(body->SetRig("fish_shark"));
    body->sortingLayer = "Fish";
    body->Play("Swim_fast", true);
    Object* tail = engine.CreateObject("Trail", shark);
    // As a child of the shark placed at its trail mount, this object is carried along and lays the
    // ribbon from there.
    tail->transform.localPosition = glm::vec3(body->Mount("trail"), 0);
    auto* trail = tail->AddComponent<LineTrail>();
    ASSERT_TRUE(trail->SetSprite("trail_skull/strip"));
    trail->time = 0.7f;
    trail->width = 0.9f;
    trail->endWidthScale = 0.4f;

    Object* spot = engine.CreateObject("Burst");
    spot->transform.localPosition = {2.4f, 1.2f, 0};
    auto* burst = spot->AddComponent<ParticleSystem>();
    // Stopped so that the only sparks are the 40 emitted by hand in the loop.
    burst->Stop();
    burst->sortingLayer = "Effect";
    burst->blend = BlendMode::Additive;
    burst->startSpeed = {1.5f, 4};
    burst->startLifetime = {0.5f, 0.9f};
    burst->startSize = {0.4f, 0.7f};
    burst->sizeOverLife = {1, 0.2f};
    burst->startColor = {1, 0.85f, 0.3f, 1};
    burst->startColor2 = {1, 0.45f, 0.15f, 1};
    burst->colorOverLife = {{1, 1, 1, 1}, {1, 1, 1, 0}};
    burst->drag = 1.5f;

    // One second at 60 frames: a weaving rush from the left, the burst going off
    // a little after half way.
    auto path = [](float t) { return glm::vec2(-3.2f + 3.6f * t, 0.5f * std::sin(3.0f * t)); };
    std::vector<glm::vec2> at;
    for (int frame = 1; frame <= 60; ++frame) {
        float t = frame / 60.0f;
        shark->transform.localPosition = glm::vec3(path(t), 0);
        // Frame 42 is 0.7 s in, leaving 0.3 s until the picture. The shortest life is 0.5 s, so
        // the sparks are still alive when drawn.
        if (frame == 42) burst->Emit(40);
        clock->now = t;
        engine.Frame();
    }
    EXPECT_GT(burst->particleCount(), 20u);
    EXPECT_GT(trail->Points().size(), 10u);

    auto shot = graphics.DrawAndRead();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(SavePng(*shot, std::string(BLADEFIN_TEST_ART_DIR) + "/effects-shot.png"));

    EXPECT_GT(FromWater(*shot, Pixel(path(1.0f))), 60) << "the shark's body";
    // The shark was here 0.15 s before the end, well within the trail's 0.7 s. The mount's offset
    // is added because the ribbon runs through the mount, not the shark's origin.
    EXPECT_GT(FromWater(*shot, Pixel(path(0.85f) + body->Mount("trail"))), 30) << "the trail behind it";
    // The shark left this point a full second ago, longer than the trail lasts.
    EXPECT_LT(FromWater(*shot, Pixel(path(0.0f))), 10) << "open water where the trail has faded";
    int sparks = 0;
    glm::vec2 centre = Pixel({2.4f, 1.2f});
    // Samples every fourth pixel in a square reaching 60 pixels, about 0.9 units, each way. The
    // water's red is only 31, so a red above 200 can't be open water.
    for (int dy = -60; dy <= 60; dy += 4)
        for (int dx = -60; dx <= 60; dx += 4)
            if (shot->At(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy).r > 200) ++sparks;
    EXPECT_GT(sparks, 20) << "the burst's sparks";
    EXPECT_EQ(Faults::Count(), 0);
}
