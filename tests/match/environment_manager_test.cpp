// The arena: bounds from the markers, the grid of open points around barriers,
// the border test, the start grid and the off-screen draw.
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "match/camera_controller.h"
#include "engine/physics/polygon_collider2d.h"
#include "match/environment_manager.h"
#include "match/arena/envir_parallax.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace {

class ArenaTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Faults::Reset(); }
    void TearDown() override { EXPECT_EQ(engine::Faults::Count(), 0); }

    // An arena with its four markers at the given edges.
    EnvironmentManager& Arena(float left, float right, float bottom, float top) {
        engine::Object* root = e.CreateObject("Environment");
        auto marker = [&](const char* name, float x, float y) {
            e.CreateObject(name, root)->transform.localPosition = {x, y, 0};
        };
        marker("Left", left, 0);
        marker("Right", right, 0);
        marker("Bottom", 0, bottom);
        marker("Top", 0, top);
        return *root->AddComponent<EnvironmentManager>();
    }
    static bool Inside(const EnvironmentManager& arena, glm::vec2 p) {
        return p.x >= arena.MinXBound() && p.x <= arena.MaxXBound() && p.y >= arena.MinYBound() &&
               p.y <= arena.MaxYBound();
    }
    static bool Has(const std::vector<glm::vec2>& list, glm::vec2 p) {
        return std::find(list.begin(), list.end(), p) != list.end();
    }

    engine::Engine e;
};

}  // namespace

TEST_F(ArenaTest, GridBoundsTruncateTowardsZeroAndIncludeBothEnds) {
    EnvironmentManager& arena = Arena(-12.7f, 12.7f, -3.5f, 3.5f);
    arena.BuildGrid({});
    EXPECT_EQ(arena.listValid.size(), 25u * 7u);
    EXPECT_EQ(arena.listValid.front(), glm::vec2(-12, -3));
    EXPECT_EQ(arena.listValid[1], glm::vec2(-12, -2));  // column by column
    EXPECT_EQ(arena.listValid.back(), glm::vec2(12, 3));
    EXPECT_TRUE(arena.listNotValid.empty());
}

TEST_F(ArenaTest, PointsInsideABarrierAreNotValidAndNeverDrawn) {
    EnvironmentManager& arena = Arena(-5, 5, -5, 5);
    arena.BuildGrid({{{-1.5f, -1.5f}, {1.5f, -1.5f}, {1.5f, 1.5f}, {-1.5f, 1.5f}}});
    EXPECT_EQ(arena.listNotValid.size(), 9u);
    EXPECT_TRUE(Has(arena.listNotValid, {0, 0}));
    EXPECT_FALSE(Has(arena.listValid, {1, 1}));
    EXPECT_EQ(arena.listValid.size() + arena.listNotValid.size(), 121u);
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(Has(arena.listNotValid, arena.RandomPoint()));
}

TEST_F(ArenaTest, BoundsFollowTheMarkersAndThePaddings) {
    EnvironmentManager& arena = Arena(-80, 80, -55, 55);
    arena.PaddingLeft = 2;
    arena.PaddingTop = 3;
    EXPECT_FLOAT_EQ(arena.MinXBound(), -78);
    EXPECT_FLOAT_EQ(arena.MaxYBound(), 52);
    arena.Left->transform.localPosition.x = -60;
    EXPECT_FLOAT_EQ(arena.MinXBound(), -58);
}

TEST_F(ArenaTest, APointExactlyTheOffsetFromABorderIsInside) {
    EnvironmentManager& arena = Arena(-10, 10, -10, 10);
    EXPECT_FALSE(arena.IsOutBound({0, -8}, 2));
    EXPECT_TRUE(arena.IsOutBound({0, -8.01f}, 2));
    EXPECT_TRUE(arena.IsOutBound({11, 0}, 0));
}

TEST_F(ArenaTest, StartGridFillsColumnsBottomToTop) {
    EnvironmentManager& arena = Arena(0, 100, 0, 20);
    auto ten = arena.GetListPosition(10, 2);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten[0], glm::vec2(10, 5));
    EXPECT_EQ(ten[1], glm::vec2(10, 15));
    EXPECT_EQ(ten[2], glm::vec2(30, 5));
    EXPECT_EQ(arena.GetListPosition(7, 2).size(), 6u);
    EXPECT_TRUE(arena.GetListPosition(7, 0).empty());
}

TEST_F(ArenaTest, OffScreenDrawFallsBackToAnyPointWhenTheCameraSeesEverything) {
    EnvironmentManager& arena = Arena(-4, 4, -4, 4);
    arena.BuildGrid({});
    auto* camera = e.CreateObject("Camera")->AddComponent<CameraController>();
    camera->orthographicSize = 10;  // the view covers the whole arena
    glm::vec2 p = arena.RandomPointNotInCamera();
    EXPECT_TRUE(Has(arena.listValid, p));

    camera->orthographicSize = 2;  // now only the middle is on screen
    for (int i = 0; i < 100; ++i) {
        glm::vec2 q = arena.RandomPointNotInCamera();
        EXPECT_TRUE(std::abs(q.y) >= 2 || std::abs(q.x) >= 2 * 16.0f / 9.0f) << q.x << "," << q.y;
    }
}

TEST_F(ArenaTest, AnArenaWithoutOpenWaterDrawsItsClampedCentre) {
    EnvironmentManager& arena = Arena(2, 6, 2, 6);
    arena.BuildGrid({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    EXPECT_TRUE(arena.listValid.empty());
    EXPECT_EQ(arena.RandomPoint(), glm::vec2(2, 2));
}

TEST_F(ArenaTest, InitReadsBarrierOutlinesWithTheirScaleAndPositionButNoRotation) {
    EnvironmentManager& arena = Arena(-10, 10, -10, 10);
    engine::Object* barriers = e.CreateObject("Barriers", &arena.GetObject());
    engine::Object* rock = e.CreateObject("Rock", barriers);
    rock->transform.localPosition = {5, 0, 0};
    rock->transform.localScale = {-2, 1, 1};
    rock->transform.localEulerAngles = {0, 0, 45};  // ignored: barriers are never turned
    rock->AddComponent<engine::PolygonCollider2D>()->points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    e.CreateObject("Empty", barriers)->AddComponent<engine::PolygonCollider2D>();
    e.CreateObject("Plain", barriers);
    arena.ListBarrier.clear();
    arena.Init();
    ASSERT_EQ(arena.listRect.size(), 1u);
    EXPECT_EQ(arena.listRect[0][0], glm::vec2(7, -1));
    EXPECT_TRUE(Has(arena.listNotValid, {4, 0}));
    EXPECT_TRUE(Has(arena.listNotValid, {6, 0}));
    EXPECT_TRUE(Has(arena.listValid, {8, 0}));
    EXPECT_TRUE(Has(arena.listValid, {5, 2}));
}

TEST_F(ArenaTest, InitGivesTheForegroundLayersTheirTuningSpeeds) {
    EnvironmentManager& arena = Arena(-4, 4, -4, 4);
    auto* near = e.CreateObject("Foreground1", &arena.GetObject())->AddComponent<EnvirParallax>();
    auto* far = e.CreateObject("Foreground2", &arena.GetObject())->AddComponent<EnvirParallax>();
    auto& tuning = *GameConfigManager::Instance()->GamePlayConfig;
    tuning.Fg1Speed = 31;
    tuning.Fg2Speed = 12;
    arena.Init();
    EXPECT_EQ(near->moveSpeed, 31);
    EXPECT_EQ(far->moveSpeed, 12);
    tuning = GamePlayConfig{};
}

TEST_F(ArenaTest, UncalledQueriesStayInsideTheBounds) {
    EnvironmentManager& arena = Arena(-20, 20, -10, 10);
    arena.BuildGrid({});
    auto* camera = e.CreateObject("Camera")->AddComponent<CameraController>();
    camera->orthographicSize = 2;
    camera->GetObject().transform.localPosition = {19, 9, 0};  // the view pokes out of a corner
    float viewHalfWidth = 2 * arena.PixelScale();
    for (int i = 0; i < 200; ++i) {
        // From a corner, looking outwards: every draw lands beyond the bounds.
        glm::vec2 a = arena.RandomPointWithAngle({20, 10}, 0);
        EXPECT_TRUE(Inside(arena, a)) << a.x << "," << a.y;
        glm::vec2 d = arena.RandomPointWithDistance({20, -10}, 50);
        EXPECT_TRUE(Inside(arena, d)) << d.x << "," << d.y;
        glm::vec2 c = arena.RandomPointInCamera();
        EXPECT_TRUE(Inside(arena, c)) << c.x << "," << c.y;
        EXPECT_GE(c.x, 19 - viewHalfWidth);
        EXPECT_GE(c.y, 7);
        // Candidates lie half a unit apart from the view's left edge (those past
        // the arena's right edge are clamped onto it).
        float steps = (c.x - (19 - viewHalfWidth)) * 2;
        if (c.x < 20) EXPECT_NEAR(steps, std::round(steps), 1e-3f) << c.x;
    }
    // Away from the edges the drawn length holds.
    for (int i = 0; i < 50; ++i) {
        arena.Left->transform.localPosition.x = -100;
        arena.Right->transform.localPosition.x = 100;
        arena.Bottom->transform.localPosition.y = -100;
        arena.Top->transform.localPosition.y = 100;
        float length = glm::length(arena.RandomPointWithAngle({0, 0}, 0));
        EXPECT_GE(length, 10 - 1e-3f);
        EXPECT_LE(length, 30 + 1e-3f);
    }
}

TEST_F(ArenaTest, SideDrawPicksPointsBehindTheHeadingOrFallsBackToAnAngleDraw) {
    EnvironmentManager& arena = Arena(-10, 10, -10, 10);
    arena.BuildGrid({});
    // Heading 0 (up): behind is straight down, within 10 degrees.
    for (int i = 0; i < 100; ++i) {
        glm::vec2 p = arena.RandomPointWithSide({0, 0}, 0, 10);
        EXPECT_LT(p.y, 0);
        EXPECT_LE(std::abs(p.x), -p.y * std::tan(glm::radians(10.0f)) + 1e-4f) << p.x << "," << p.y;
    }
    // At the bottom edge nothing lies below: an angle draw, clamped in.
    for (int i = 0; i < 50; ++i) {
        glm::vec2 p = arena.RandomPointWithSide({0, -10}, 0, 10);
        EXPECT_TRUE(Inside(arena, p)) << p.x << "," << p.y;
    }
}

TEST_F(ArenaTest, FreeRunStopsAtTheBoundsAndAtBarriers) {
    EnvironmentManager& arena = Arena(-20, 20, -10, 10);
    // A wall across x = 5..6, from y = -4 to 4.
    arena.BuildGrid({{{5, -4}, {6, -4}, {6, 4}, {5, 4}}});
    EXPECT_NEAR(arena.FreeRun({0, 0}, {1, 0}), 5, 1e-4);
    EXPECT_NEAR(arena.FreeRun({0, 0}, {-1, 0}), 20, 1e-4);
    EXPECT_NEAR(arena.FreeRun({0, 0}, {0, 1}), 10, 1e-4);
    EXPECT_NEAR(arena.FreeRun({0, 6}, {1, 0}), 20, 1e-4);  // above the wall
    EXPECT_NEAR(arena.FreeRun({0, 0}, {-1, 0}, 3), 3, 1e-4);
}

TEST_F(ArenaTest, OpenWaterHeadingTurnsAwayFromWallsAndKeepsFacingRightInTheOpen) {
    EnvironmentManager& arena = Arena(-100, 100, -60, 60);
    arena.BuildGrid({});
    EXPECT_FLOAT_EQ(arena.OpenWaterHeading({0, 0}), 270);  // open all round: as before
    auto ahead = [&](glm::vec2 from) {
        float r = arena.OpenWaterHeading(from) * 0.017453292f;
        return arena.FreeRun(from, {-std::sin(r), std::cos(r)});
    };
    // At the right edge, and in a corner beside a reef, it turns to open water.
    EXPECT_NE(arena.OpenWaterHeading({98, 0}), 270);
    EXPECT_GE(ahead({98, 0}), EnvironmentManager::kOpenWaterReach);
    arena.BuildGrid({{{-90, -60}, {-80, -60}, {-80, 60}, {-90, 60}}});
    EXPECT_GE(ahead({-78, 58}), EnvironmentManager::kOpenWaterReach);
    // Boxed in a corridor, it faces down the corridor.
    arena.BuildGrid({{{-30, -3}, {3, -3}, {3, -2}, {-30, -2}},
                     {{-30, 2}, {3, 2}, {3, 3}, {-30, 3}},
                     {{2, -3}, {3, -3}, {3, 3}, {2, 3}},
                     {{-30, -3}, {-29, -3}, {-29, 3}, {-30, 3}}});
    EXPECT_FLOAT_EQ(arena.OpenWaterHeading({0, 0}), 90);
}

TEST_F(ArenaTest, AtTheEdgesTheCameraKeepsTheFishItsSafeMarginInsideTheView) {
    EnvironmentManager& arena = Arena(-80, 80, -55, 55);
    arena.PaddingLeft = arena.PaddingRight = 2;
    arena.PaddingTop = arena.PaddingBottom = 3;
    e.Screen().Resize(1280, 720);
    auto* camera = e.CreateObject("Camera")->AddComponent<CameraController>();
    camera->orthographicSize = 10;
    const float unitsPerCanvas = 20.0f / 1080.0f;  // the view's height over the canvas's
    auto view = [&](glm::vec2 fish) {
        camera->UpdatePos(fish, true);
        glm::vec3 c = camera->GetObject().transform.localPosition;
        ViewBound b = camera->CameraBound();
        // The fish's distances to the view's left, right, bottom and top, in canvas units.
        return glm::vec4(fish.x - (c.x - b.half.x), c.x + b.half.x - fish.x, fish.y - (c.y - b.half.y),
                         c.y + b.half.y - fish.y) /
               unitsPerCanvas;
    };
    // Without margins the view stops at the markers, as before.
    glm::vec4 plain = view({0, 52});
    EXPECT_NEAR(plain.w, 3 / unitsPerCanvas, 0.5);
    EXPECT_NEAR(view({-78, 0}).x, 2 / unitsPerCanvas, 0.5);

    camera->SafeTop = 450;
    camera->SafeBottom = 200;
    camera->SafeLeft = camera->SafeRight = 320;
    camera->SafeCorner = {480, 440};
    struct Case {
        glm::vec2 fish;
        float left, right, bottom, top;  // at least this far in, canvas units (0: don't care)
    } cases[] = {
        {{0, 52}, 0, 0, 0, 450},      // under the clock, the banner and the ranking
        {{0, -52}, 0, 0, 200, 0},     // above the energy bar
        {{-78, -52}, 320, 0, 440, 0}, // clear of the stick
        {{78, -52}, 0, 320, 440, 0},  // clear of the rush button
        {{-78, 52}, 320, 0, 0, 450},
    };
    for (const Case& c : cases) {
        glm::vec4 d = view(c.fish);
        EXPECT_GE(d.x, c.left - 0.5f) << c.fish.x << "," << c.fish.y;
        EXPECT_GE(d.y, c.right - 0.5f) << c.fish.x << "," << c.fish.y;
        EXPECT_GE(d.z, c.bottom - 0.5f) << c.fish.x << "," << c.fish.y;
        EXPECT_GE(d.w, c.top - 0.5f) << c.fish.x << "," << c.fish.y;
    }
    // Away from the corners the bottom keeps only its own margin.
    EXPECT_NEAR(view({0, -52}).z, 200, 0.5);
    // A padding wider than the margin needs no look past the edge.
    camera->SafeTop = 100;
    EXPECT_NEAR(view({0, 52}).w, 3 / unitsPerCanvas, 0.5);
}
