// The arena's scenery movers: tile recycling by the camera's last move, wrapping
// decorations and the endlessly repeating backdrop.
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "match/arena/drift.h"
#include "match/arena/parallax_map.h"
#include "match/arena/tile_row.h"

#include <gtest/gtest.h>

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
