// The arena's scenery movers: tile recycling by the camera's last move, wrapping
// decorations and the endlessly repeating backdrop.
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "match/arena/drift.h"
#include "match/arena/envir_element.h"
#include "match/arena/envir_moving.h"
#include "match/arena/envir_parallax.h"
#include "match/arena/moving_fish_bg.h"
#include "match/arena/parallax_map.h"
#include "match/arena/tile_row.h"
#include "match/camera_controller.h"
#include "match/environment_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

struct Row {
    engine::Engine engine;
    engine::Object* parent = engine.CreateObject("row");
    std::vector<engine::Ref<engine::Object>> tiles;
    explicit Row(std::initializer_list<float> xs) {
        for (float x : xs) {
            engine::Object* t = engine.CreateObject("tile", parent);
            t->transform.localPosition.x = x;
            tiles.emplace_back(t);
        }
    }
    float X(int i) const { return tiles[i]->transform.localPosition.x; }
};

ArenaView::CameraRect View(float centreX, float halfWidth) { return {{centreX, 0}, {halfWidth, 10}}; }

}  // namespace

TEST(TileRow, CameraAtRestCountsAsMovingLeft) {
    // Tiles 20 long at -20, 0 and 20; a view of x -5..5 leaves the outer ones beyond
    // both edges, but a camera at rest only recycles the tile right of the view.
    Row row{-20, 0, 20};
    TileRow::UpdatePos(row.tiles, 20, View(0, 5), false);
    EXPECT_FLOAT_EQ(row.X(0), -20);
    EXPECT_FLOAT_EQ(row.X(1), 0);
    EXPECT_FLOAT_EQ(row.X(2), -30);  // smallest x (-20) less half a length
}

TEST(TileRow, MovingRightTakesTheLeftTileToTheFarEnd) {
    Row row{-20, 0, 20};
    TileRow::UpdatePos(row.tiles, 20, View(10, 5), true);  // view x 5..15
    EXPECT_FLOAT_EQ(row.X(0), 30);                         // largest x (20) plus half a length
    EXPECT_FLOAT_EQ(row.X(1), 0);                          // its right end (10) is still in view
    EXPECT_FLOAT_EQ(row.X(2), 20);
}

TEST(Drift, WrapsEachAxisAtTheOppositeEdge) {
    struct Case { float pos, velocity, size, low, high, expected; };
    const Case cases[] = {
        {90.5f, 1, 1, -80, 80, -80.5f},  // past the right edge: back in from the left
        {80.4f, 1, 1, -80, 80, 80.4f},   // still touching the edge
        {-81, -1, 1, -80, 80, 80.5f},    // moving left past the left edge
        {-81, 1, 1, -80, 80, -81},       // moving right: only the right edge wraps
        {60, 0, 1, -55, 55, 60},         // at rest nothing wraps
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Drift::Wrap(c.pos, c.velocity, c.size, c.low, c.high), c.expected) << c.pos;
}

TEST(ParallaxMap, AnchorStepsByItsWidthAsTheCameraTravels) {
    engine::Engine e;
    engine::Object* camera = e.CreateObject("camera");
    engine::Object* backdrop = e.CreateObject("backdrop");
    auto* map = backdrop->AddComponent<ParallaxMap>();
    map->GPcam = camera;
    map->parallaxEffect = 0.5f;
    map->length = 20;  // no sprite: the authored width stays
    e.Frame();
    ASSERT_FLOAT_EQ(map->starPos, 0);
    auto at = [&](float x) {
        camera->transform.localPosition.x = x;
        e.Frame();
        return map->starPos;
    };
    EXPECT_FLOAT_EQ(at(40), 0);  // t = 20 is not beyond 0 + 20
    EXPECT_FLOAT_EQ(at(41), 20);
    EXPECT_FLOAT_EQ(at(81), 40);
    // Placed with the anchor of before this frame, then the anchor steps.
    EXPECT_FLOAT_EQ(backdrop->transform.localPosition.x, 81 * 0.5f + 20);
    EXPECT_FLOAT_EQ(at(0), 20);  // back towards the start: t = 0 is below 40 - 20
}

namespace {

// A bare arena: its manager with edge markers at x -80..80 and y -55..55, and the
// gameplay camera (16:9, half-height 10) that the movers read.
struct Arena {
    engine::VirtualRealClock* clock = new engine::VirtualRealClock;
    engine::Engine e{std::unique_ptr<engine::RealClock>(clock)};
    engine::Object* camera = nullptr;

    Arena() {
        engine::Object* root = e.CreateUnderConstruction("Arena");
        for (auto [name, x, y] : {std::tuple{"Left", -80.0f, 0.0f}, {"Right", 80.0f, 0.0f}, {"Top", 0.0f, 55.0f},
                                  {"Bottom", 0.0f, -55.0f}})
            e.CreateUnderConstruction(name, root)->transform.localPosition = {x, y, 0};
        root->AddComponent<EnvironmentManager>();
        e.FinishConstruction(root);
        camera = e.CreateObject("Camera");
        camera->AddComponent<CameraController>();
    }
    void Frame() {
        clock->Advance(1.0 / 60);
        e.Frame();
    }
    void CameraTo(float x, float y) {
        camera->transform.localPosition = {x, y, 0};
        Frame();
    }
    engine::Object* Row(const char* name, std::initializer_list<float> xs) {
        engine::Object* row = e.CreateUnderConstruction(name);
        for (float x : xs) e.CreateUnderConstruction("tile", row)->transform.localPosition.x = x;
        return row;
    }
};

}  // namespace

TEST(EnvirMoving, ADiagonalDriftWrapsEachAxisOnItsOwn) {
    Arena a;
    engine::Object* jelly = a.e.CreateUnderConstruction("jelly");
    jelly->transform.localPosition = {79, 53, 0};
    auto* moving = jelly->AddComponent<EnvirMoving>();
    moving->Size = {2, 2};
    moving->Speed = 60;  // one unit a frame on each axis
    moving->Direction = {1, 1};
    a.e.FinishConstruction(jelly);
    auto at = [&] { return glm::vec2(jelly->WorldPosition()); };
    a.Frame();  // its first frame records where it starts, then it moves
    EXPECT_NEAR(at().x, 80, 1e-3f);
    EXPECT_NEAR(at().y, 54, 1e-3f);
    a.Frame();
    EXPECT_NEAR(at().x, 81, 1e-3f);  // 81 - 1 is not past the right edge yet
    EXPECT_NEAR(at().y, 55, 1e-3f);
    a.Frame();
    EXPECT_NEAR(at().x, -81, 1e-3f);  // past it: in again beyond the left edge
    EXPECT_NEAR(at().y, 56, 1e-3f);   // 56 - 1 is not past the top yet
    a.Frame();
    EXPECT_NEAR(at().x, -80, 1e-3f);
    EXPECT_NEAR(at().y, -56, 1e-3f);  // the top wrapped a frame after the side
}

TEST(MovingFishBG, SwimsBetweenItsOwnMarkersAndNeverWrapsVertically) {
    Arena a;
    for (auto [name, x] : {std::pair{"FarLeft", -100.0f}, {"FarRight", 100.0f}})
        a.e.CreateObject(name)->transform.localPosition.x = x;
    engine::Object* school = a.e.CreateUnderConstruction("school");
    school->transform.localPosition = {-101, 60, 0};
    auto* fish = school->AddComponent<MovingFishBG>();
    fish->LeftName = "FarLeft";
    fish->RightName = "FarRight";
    fish->Size = {4, 2};
    fish->Speed = 60;
    fish->Direction = {-1, 0.5f};
    a.e.FinishConstruction(school);
    a.Frame();
    EXPECT_NEAR(school->WorldPosition().x, -102, 1e-3f);  // -102 + 2 is not left of -100 yet
    a.Frame();
    EXPECT_NEAR(school->WorldPosition().x, 102, 1e-3f);  // -103 + 2 is: in from the right
    EXPECT_NEAR(school->WorldPosition().y, 61, 1e-3f);
    for (int i = 0; i < 20; ++i) a.Frame();
    EXPECT_NEAR(school->WorldPosition().y, 71, 1e-3f);  // past the arena's top, unwrapped
}

TEST(EnvirParallax, FollowsTheCameraByItsSpeedAndRecyclesAtRestAsIfMovingLeft) {
    Arena a;
    engine::Object* layer = a.Row("layer", {-20, 0, 20});
    auto* parallax = layer->AddComponent<EnvirParallax>();
    parallax->moveSpeed = 30;
    parallax->ElementLength = 20;  // half a length of 10
    a.e.FinishConstruction(layer);
    a.Frame();
    // At rest the view spans x -17.8..17.8; the right tile's left end (10) is inside
    // it, so nothing moves yet.
    EXPECT_FLOAT_EQ(layer->Children()[2]->transform.localPosition.x, 20);
    // The camera moves by 2 right and 4 up in one frame: the layer follows by
    // 30 x 2 / 60 = 1 in x and not in y.
    a.CameraTo(2, 4);
    EXPECT_NEAR(layer->WorldPosition().x, 1, 1e-4f);
    EXPECT_NEAR(layer->WorldPosition().y, 0, 1e-4f);
    parallax->LockY = false;
    a.CameraTo(2, 8);
    EXPECT_NEAR(layer->WorldPosition().y, 2, 1e-4f);
    // Back at rest far to the left: tiles whose left end is right of the view go to
    // the far left, one after another.
    a.CameraTo(-60, 8);
    a.Frame();
    float smallest = 1e9f;
    for (const auto& tile : layer->Children()) smallest = std::min(smallest, tile->WorldPosition().x);
    EXPECT_LT(smallest, -40);
}

TEST(EnvirElement, RecordsTheCameraFirstThenRecyclesByItsDirection) {
    Arena a;
    engine::Object* row = a.Row("row", {-20, 0, 20});
    auto* element = row->AddComponent<EnvirElement>();
    element->ElementLength = 20;
    a.e.FinishConstruction(row);
    a.CameraTo(0, 0);
    EXPECT_EQ(element->direction, glm::vec2(0, 0));
    a.CameraTo(40, 0);  // moving right: view 22.2..57.8; tiles ending left of it go right
    EXPECT_NEAR(element->direction.x, 1, 1e-5f);
    std::vector<float> xs;
    for (const auto& tile : row->Children()) xs.push_back(tile->WorldPosition().x);
    EXPECT_EQ(xs, (std::vector<float>{30, 40, 20}));
}
