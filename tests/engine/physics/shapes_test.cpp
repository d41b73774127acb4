// Collider shapes in the world: convex cuts of outlines, bounds through parents,
// world points, and degenerate scales that must never reach Box2D.
#include "engine/physics/convex_pieces.h"
#include "physics_fixture.h"

#include <cmath>

using namespace engine;
using namespace physics_test;

namespace {

// Shoelace sum over the corners of p that idx names, left doubled because the tests only compare
// and add areas. The sign gives the winding: positive is counter-clockwise, and a flat piece gives
// 0. The 2 by 2 square taken counter-clockwise gives 8.
float TwiceArea(const std::vector<glm::vec2>& p, const std::vector<int>& idx) {
    float a = 0;
    for (std::size_t i = 0; i < idx.size(); ++i) {
        // The modulo joins the last corner back to the first; without that edge the sum would
        // depend on where the outline starts.
        glm::vec2 u = p[idx[i]], v = p[idx[(i + 1) % idx.size()]];
        a += u.x * v.y - u.y * v.x;
    }
    return a;
}

}  // namespace

// Coverage is checked by area: the pieces must add up to the outline. Each piece must also be
// positive, so a reversed piece can't cancel out one that overlaps.
TEST(ConvexPieces, CutsOutlinesOfEitherWindingIntoPiecesThatCoverThem) {
    struct Case {
        std::vector<glm::vec2> outline;
        std::size_t pieces;
        float twiceArea;
    };
    // The cut outlines give corners minus two pieces: 4 for the L's six corners, 6 for the U's
    // eight. Both have an area of 7, the L as 4 + 3 and the U as 9 - 2, hence 14.
    std::vector<Case> cases = {
        {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1, 8},                           // convex: kept whole
        {{{0, 2}, {2, 2}, {2, 0}, {0, 0}}, 1, 8},                           // clockwise
        {{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, 4, 14},          // an L
        {{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 6, 14},  // a U
        {{{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 1, 8},                   // a collinear point
    };
    // A convex outline of more than eight points is cut too.
    std::vector<glm::vec2> round;
    // Twelve points 30 degrees apart on the unit circle. Twice the area is 12 * sin(30°) = 6, and
    // 12 - 2 gives the ten pieces.
    for (int i = 0; i < 12; ++i) round.push_back({std::cos(i * 0.5236f), std::sin(i * 0.5236f)});
    cases.push_back({round, 10, 6.0f});
    for (auto& c : cases) {
        auto pieces = ConvexPieces(c.outline);
        EXPECT_EQ(pieces.size(), c.pieces);
        float sum = 0;
        for (auto& p : pieces) {
            EXPECT_GT(TwiceArea(c.outline, p), 0) << "pieces are counter-clockwise and not flat";
            sum += TwiceArea(c.outline, p);
        }
        EXPECT_NEAR(sum, c.twiceArea, 1e-3);
    }
    EXPECT_TRUE(ConvexPieces({{0, 0}, {1, 1}, {2, 2}}).empty());
}

using ShapesTest = PhysicsWorldTest;

TEST_F(ShapesTest, BoundsAndWorldPointsFollowTheChain) {
    Object* parent = Make("parent", {10, 0});
    parent->transform.localScale = {2, -3, 1};
    Object* o = Make("o", {1, 0}, parent);
    auto* circle = Circle(o, 0.5f);
    circle->offset = {0, 1};
    // Centre: 10 + 2*1 = 12, y = -3*1; radius 0.5 times the larger scale, 3.
    Rect b = circle->Bounds();
    // Half the box is 0.5 * 3 = 1.5 on both axes, so x runs over 12 ± 1.5 and y over -3 ± 1.5. The
    // negative scale moves the centre but must not swap min and max.
    EXPECT_NEAR(b.min.x, 10.5f, 1e-5);
    EXPECT_NEAR(b.max.x, 13.5f, 1e-5);
    EXPECT_NEAR(b.min.y, -4.5f, 1e-5);
    EXPECT_NEAR(b.max.y, -1.5f, 1e-5);

    Object* mirrored = Make("mirrored", {0, 0});
    mirrored->transform.localScale = {-2, 1, 1};
    auto* poly = mirrored->AddComponent<PolygonCollider2D>();
    poly->points = {{0, 0}, {1, 0}, {0, 1}};
    poly->offset = {1, 0};
    auto world = poly->WorldPoints();
    ASSERT_EQ(world.size(), 3u);
    // The offset is added before the scale: (0, 0) becomes (1, 0), then (-2, 0), and (1, 0)
    // becomes (2, 0), then (-4, 0). Mirroring also turns the winding round, which the overlap
    // checks below have to cope with.
    EXPECT_EQ(world[0], glm::vec2(-2, 0));
    EXPECT_EQ(world[1], glm::vec2(-4, 0));
    EXPECT_EQ(world[2], glm::vec2(-2, 1));
    EXPECT_TRUE(poly->OverlapPoint({-2.5f, 0.2f}));
    EXPECT_FALSE(poly->OverlapPoint({2.5f, 0.2f}));
}

TEST_F(ShapesTest, DegenerateScalesLeaveNoShape) {
    Object* o = Make("o", {3, 4});
    auto* box = o->AddComponent<BoxCollider2D>();
    auto* poly = o->AddComponent<PolygonCollider2D>();
    poly->points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto* circle = Circle(o, 1);
    // Box and polygon need both axes, and 1e-9 counts as none. The circle takes its radius from
    // the larger scale, so only the all-zero case leaves it without a shape.
    for (glm::vec3 scale : {glm::vec3(0, 0, 0), glm::vec3(0, 1, 1), glm::vec3(1, 0, 1), glm::vec3(1e-9f, 1, 1)}) {
        o->transform.localScale = scale;
        EXPECT_FALSE(box->HasShape());
        EXPECT_FALSE(poly->HasShape());
        EXPECT_EQ(circle->HasShape(), scale.x != 0 || scale.y != 0);
        Step();  // shapes go through the world without reaching Box2D's checks
    }
    o->transform.localScale = {0, 0, 0};
    // With a zero scale the bounds shrink to the object's own position instead of becoming empty
    // or inverted.
    EXPECT_EQ(box->Bounds().min, glm::vec2(3, 4));
    EXPECT_EQ(box->Bounds().max, glm::vec2(3, 4));
    // Flat outlines and a non-finite place are no shape either.
    poly->points = {{0, 0}, {1, 1}, {2, 2}};
    // The scale goes back to one first, so that the flat outline, and then the NaN position, is
    // the only reason left for having no shape.
    o->transform.localScale = {1, 1, 1};
    EXPECT_FALSE(poly->HasShape());
    o->transform.localPosition.x = std::nanf("");
    EXPECT_FALSE(box->HasShape());
    Step();
}
