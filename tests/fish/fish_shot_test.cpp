// Arena fish drawn headless through a world camera with their blades, heads, name
// tags, crowns, shields and trails, saved beside the tests for a look
// (fish-arena.png). Checked: it draws without a fault, and the parts stand where
// they belong (the blade out in front of the mouth, the tag above the fish).
#include "fish_world.h"

#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/window/window.h"
#include "engine/world/camera_2d.h"
#include "engine/world/world_system.h"
#include "fish/blade.h"
#include "fish/fish_name.h"

namespace {

constexpr int kW = 1280, kH = 720;

struct ShotWorld : testing_fish::FishWorld {
    engine::Window window{[] {
        engine::WindowOptions o;
        o.headless = true;
        o.width = kW;
        o.height = kH;
        return o;
    }()};
    engine::Graphics graphics{window};
    engine::Camera2D* camera = nullptr;

    ShotWorld() {
        window.Install(E());
        graphics.Install(E());
        engine::WorldSystem::Get(E()).Install(graphics);
        engine::UiSystem* ui = &engine::UiSystem::Get(E());
        graphics.AddDrawer(ui, [ui](engine::DrawList& list) { ui->DrawInto(list); });
        engine::Object* eye = E().CreateObject("GameplayCamera");
        eye->tag = "MainCamera";
        camera = eye->AddComponent<engine::Camera2D>();
        camera->orthographicSize = 10;
        camera->backgroundColor = {0.16f, 0.45f, 0.78f, 1};
        // The head-up display's layer of name tags.
        engine::Object* hud = E().CreateUnderConstruction("HUD");
        hud->AddComponent<engine::Canvas>()->sortingOrder = 10;
        hud->AddComponent<engine::RectTransform>();
        engine::Object* names = E().CreateUnderConstruction("Names", hud);
        auto* rect = names->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->sizeDelta = {0, 0};
        E().FinishConstruction(hud);
        match.nameLayer = names;
    }
};

}  // namespace

TEST(FishShot, FishWithBladesHeadsTagsAndTrailsDrawInTheArena) {
    ShotWorld w;
    engine::Faults::Reset();
    FishBase you = w.Record("0", "shark", "steel", "bubbles");
    you.Name = "You";
    auto* player = w.Spawn<PlayerController>("Player", you, {-3, 1});
    FishBase marlo = w.Record("100", "pufferfish", "katana");
    marlo.Name = "Marlo";
    marlo.CoinPlus = 5;
    marlo.CountryCode = "US";
    FishBehavior* bot = w.Spawn("Marlo", marlo, {7, 4});
    FishBase kiko = w.Record("101", "nemo", "frostbite", "skull");
    kiko.Name = "Kiko";
    kiko.CountryCode = "JP";
    FishBehavior* other = w.Spawn("Kiko", kiko, {-9, -5});

    testing_fish::Face(*player, 270);
    testing_fish::Face(*bot, 90);
    testing_fish::Face(*other, 300);
    for (const char* head : {"nemo", "turtle", "pufferfish", "orca"}) player->fishRenderer->AddHead(head);
    player->CurBladeLevel = 2;
    player->fishRenderer->CreateBlade("steel", 2, false);
    for (const char* head : {"nemo", "turtle", "pufferfish", "orca"}) player->fishRenderer->AddHead(head);
    player->SetCrown(1);
    bot->fishRenderer->AddHead("shark");
    bot->SetCrown(2);
    other->fishRenderer->CreateBlade("frostbite", 3, false);
    for (int i = 0; i < 6; ++i) other->fishRenderer->AddHead(i % 2 ? "nemo" : "tuna");
    other->importalTimeout = 5;
    other->SetShieldActive(true);

    // The player rushes to the right for a moment, laying its trail.
    player->Move({1, 0}, 270.0f);
    player->Rush(true);
    w.Frames(20);

    auto shot = w.graphics.DrawAndRead();
    ASSERT_TRUE(shot);
    engine::SavePng(*shot, std::string(BLADEFIN_TEST_ART_DIR) + "/fish-arena.png");
    EXPECT_EQ(engine::Faults::Count(), 0);

    // The blade's tip is ahead of the fish, the tag over it.
    glm::vec3 fish = player->GetObject().WorldPosition();
    glm::vec3 tip = player->fishRenderer->blade->posSpawnSnowBall->WorldPosition();
    EXPECT_GT(tip.x - fish.x, 3.5f);
    EXPECT_NEAR(tip.y, fish.y, 0.3f);
    glm::vec2 tag = player->fishRenderer->UserName->GetObject().GetComponent<engine::RectTransform>()->WindowCenter();
    glm::vec2 onScreen = w.camera->WorldToScreen({fish.x, fish.y});
    EXPECT_LT(tag.y, onScreen.y);
    EXPECT_NEAR(tag.x, onScreen.x, 40);
}
