// Pointer steering of a computer build: off unless turned on; the fish swims towards
// the pointer beyond 1.5 units, and the primary button rushes while held.
#include "../fish/fish_world.h"

#include "engine/input/input.h"
#include "engine/world/camera_2d.h"
#include "match/game_play_manager.h"

using testing_fish::FishWorld;

namespace {

// Puts a player fish at the origin, a main camera and a match driver pointed at that fish into one
// fish world. The tests set the pointer input and then call the driver's mouse methods themselves,
// so each call answers the input set just before it.
struct PointerWorld : FishWorld {
    PlayerController* fish = nullptr;
    GamePlayManager* driver = nullptr;

    PointerWorld() {
        FishBase record = Record("0");
        record.FishData.MaxEnergy = 40;
        fish = Spawn<PlayerController>("Player", record, {0, 0});
        fish->UpdateEnergy(20);
        engine::Object* eye = E().CreateObject("Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<engine::Camera2D>()->orthographicSize = 5;
        driver = E().CreateObject("GamePlayManager")->AddComponent<GamePlayManager>();
        driver->Player = fish;
    }
    // The window pixel over a world point of the camera's view.
    glm::vec2 Pixel(glm::vec2 world) { return engine::Camera2D::Main()->WorldToScreen(world); }
};

}  // namespace

TEST(PointerSteering, IsOffUnlessTheBuildTurnsItOn) {
    PointerWorld w;
    EXPECT_FALSE(w.driver->IsUseMouseControl);
}

TEST(PointerSteering, TheFishSwimsTowardsAFarPointerOnly) {
    PointerWorld w;
    w.fish->Move({0, 1});
    // The point (1, 1) is about 1.41 units from the fish, just inside the limit. Had the driver
    // steered, the heading would have turned from (0, 1) to the diagonal.
    w.E().Input().Press(0, w.Pixel({1, 1}));
    w.driver->MoveByMouse();
    EXPECT_EQ(w.fish->CurDirection, glm::vec2(0, 1)) << "within 1.5 units the heading stays";
    // Four units to the left is well past the limit, and the heading comes out at unit length,
    // (-1, 0) rather than (-4, 0).
    w.E().Input().Move(0, w.Pixel({-4, 0}));
    w.driver->MoveByMouse();
    EXPECT_NEAR(w.fish->CurDirection.x, -1, 1e-3);
    EXPECT_NEAR(w.fish->CurDirection.y, 0, 1e-3);
}

TEST(PointerSteering, ThePrimaryButtonRushesWhileHeld) {
    PointerWorld w;
    w.driver->RushByMouse();
    EXPECT_FALSE(w.driver->isMouseDown);
    w.E().Input().Press(0, w.Pixel({3, 0}));
    w.driver->RushByMouse();
    EXPECT_TRUE(w.driver->isMouseDown);
    EXPECT_TRUE(w.fish->isRushing);
    w.E().Input().Release(0);
    // This call picks up the release: the held flag and the fish's rush end together.
    w.driver->RushByMouse();
    EXPECT_FALSE(w.driver->isMouseDown);
    EXPECT_FALSE(w.fish->isRushing);
}
