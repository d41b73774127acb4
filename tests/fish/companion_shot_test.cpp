// Companions drawn headless swimming behind their fish, saved beside the tests for
// a look (fish-companions.png). Checked: it draws without a fault and each
// companion is behind its fish, its back up as it swims rightwards.
#include "fish_world.h"

#include "data/firebase_config.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/window/window.h"
#include "engine/world/camera_2d.h"
#include "engine/world/world_system.h"
#include "fish/minifish_behavior.h"
#include "services/remote_values.h"

namespace {

struct CompanionShot : testing_fish::FishWorld {
    engine::Window window{[] {
        engine::WindowOptions o;
        o.headless = true;
        o.width = 1280;
        o.height = 720;
        return o;
    }()};
    engine::Graphics graphics{window};
    engine::Camera2D* camera = nullptr;
    FirebaseConfig remote;

    CompanionShot() {
        window.Install(E());
        graphics.Install(E());
        engine::WorldSystem::Get(E()).Install(graphics);
        engine::Object* eye = E().CreateObject("GameplayCamera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<engine::Camera2D>();
        camera->orthographicSize = 9;
        camera->backgroundColor = {0.16f, 0.45f, 0.78f, 1};
        match.driverObject = E().CreateObject("Driver");
        RemoteValues::Use(&remote);
    }
    ~CompanionShot() { RemoteValues::Use(nullptr); }
};

}  // namespace

TEST(CompanionShot, CompanionsSwimBehindTheirFishInFormation) {
    CompanionShot w;
    engine::Faults::Reset();
    FishBase you = w.Record("0", "shark", "steel");
    you.Name = "You";
    you.ListMiniFishId = {"robotfish", "cheffish", "ninjafish", "knightfish", "gnomefish"};
    auto* player = w.Spawn<PlayerController>("Player", you, {-2, 0});
    glm::vec2 at{-2, 0};
    // Swims up and to the right, then straight right, long enough for the row to form.
    for (int i = 0; i < 150; ++i) {
        glm::vec2 dir = i < 60 ? glm::normalize(glm::vec2(1, 0.6f)) : glm::vec2(1, 0);
        player->Move(dir, i < 60 ? 301 : 270);
        at += dir * (7.0f / 60);
        player->TeleportFishToPos(at);
        w.camera->GetObject().transform.localPosition = {at.x - 4, at.y, -10};
        w.Frames(1);
    }
    auto shot = w.graphics.DrawAndRead();
    ASSERT_TRUE(shot);
    engine::SavePng(*shot, std::string(BLADEFIN_TEST_ART_DIR) + "/fish-companions.png");
    EXPECT_EQ(engine::Faults::Count(), 0);
    ASSERT_EQ(player->ListMiniFish.size(), 5u);
    glm::vec2 fish = player->Position();
    for (auto& m : player->ListMiniFish) {
        glm::vec3 p = m->GetObject().WorldPosition();
        EXPECT_LT(p.x, fish.x) << m->MiniFishID << " swims behind";
        EXPECT_GT(m->FishBody->transform.localScale.y, 0) << m->MiniFishID << " swims right, not mirrored";
    }
}
