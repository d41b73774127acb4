// The walkable area: bounds minus barriers, paths around them, snapping and rays.
#include "engine/navigation/nav_mesh.h"

#include "nav_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;
using namespace nav_test;

TEST(NavMesh, PathGoesAroundTheBarrierAndStartsAtFrom) {
    WallArena arena;
    NavPath path;
    const glm::vec2 from{-10, 0}, to{10, 0};
    ASSERT_TRUE(arena.Mesh().CalculatePath(from, to, path));
    EXPECT_TRUE(path.complete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(glm::distance(path.corners.front(), from), 1e-3f);
    EXPECT_LT(glm::distance(path.corners.back(), to), 1e-3f);
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        EXPECT_FALSE(CrossesBox(path.corners[i - 1], path.corners[i], {-1, -10}, {1, WallArena::kWallTop}, 0.35f))
            << "segment " << i;
    // Over the top of the wall and no further: hugging its corners, with no erosion.
    float highest = -100;
    for (auto c : path.corners) highest = std::max(highest, c.y);
    EXPECT_NEAR(highest, WallArena::kWallTop, 0.4f);
    const float shortest = 2 * glm::distance(from, glm::vec2(-1, WallArena::kWallTop)) + 2;
    EXPECT_NEAR(PathLength(path.corners), shortest, 0.5f);
}

TEST(NavMesh, NarrowCorridorBetweenBarriersStaysOpen) {
    // Two blocks one unit apart: the way through the gap is far shorter than around.
    ScopedArea area({{-20, -10}, {20, 10}}, {Box({-1, -10.5f}, {1, -0.5f}), Box({-1, 0.5f}, {1, 10.5f})});
    NavPath path;
    ASSERT_TRUE(NavMesh::Current()->CalculatePath({-5, 0}, {5, 0}, path));
    EXPECT_TRUE(path.complete);
    EXPECT_LT(PathLength(path.corners), 10.5f);
    EXPECT_TRUE(Walkable({0, 0}));
}

TEST(NavMesh, ConcaveBarrierCutsOnlyItsOwnShape) {
    // A U open to the top, wound clockwise: its inside pocket stays walkable.
    const Polygon u = {{-4, -4}, {-4, 4}, {-2, 4}, {-2, -2}, {2, -2}, {2, 4}, {4, 4}, {4, -4}};
    ScopedArea area({{-10, -10}, {10, 10}}, {u});
    struct Case {
        glm::vec2 p;
        bool walkable;
    };
    const Case cases[] = {
        {{0, 2}, true},     // the pocket
        {{-3, 0}, false},   // left arm
        {{3, 3}, false},    // right arm
        {{0, -3}, false},   // bottom
        {{0, -6}, true},    // below the U
        {{-7, 7}, true},    // open water
        {{12, 0}, false},   // outside the bounds
    };
    for (const Case& c : cases) EXPECT_EQ(Walkable(c.p), c.walkable) << c.p.x << "," << c.p.y;
}

TEST(NavMesh, SamplePositionSnapsOutsidePointsWithinTheDistance) {
    WallArena arena;
    glm::vec2 out;
    ASSERT_TRUE(arena.Mesh().SamplePosition({-5, 3}, 1, out));
    EXPECT_LT(glm::distance(out, glm::vec2(-5, 3)), 1e-4f);
    // Inside the wall, nearer its left face: onto that face.
    ASSERT_TRUE(arena.Mesh().SamplePosition({-0.6f, 0}, 1, out));
    EXPECT_NEAR(out.x, -1, 0.3f);
    EXPECT_NEAR(out.y, 0, 0.3f);
    // Beyond the bounds: too far, then reached.
    EXPECT_FALSE(arena.Mesh().SamplePosition({25, 0}, 2, out));
    ASSERT_TRUE(arena.Mesh().SamplePosition({25, 0}, 6, out));
    EXPECT_NEAR(out.x, 20, 0.3f);
    EXPECT_NEAR(out.y, 0, 1e-3f);
    // The search box's corner is farther than the distance.
    EXPECT_FALSE(arena.Mesh().SamplePosition({22.5f, 12.5f}, 3, out));
}

TEST(NavMesh, UnreachableGoalGivesAnIncompletePathAndFarEndsNone) {
    // A closed pen of four walls: its inside is walkable but cut off.
    ScopedArea area({{-20, -20}, {20, 20}},
                    {Box({-6, -6}, {6, -5}), Box({-6, 5}, {6, 6}), Box({-6, -6}, {-5, 6}), Box({5, -6}, {6, 6})});
    NavPath path;
    ASSERT_TRUE(NavMesh::Current()->CalculatePath({-15, 0}, {0, 0}, path));
    EXPECT_FALSE(path.complete);
    EXPECT_GT(glm::distance(path.corners.back(), glm::vec2(0, 0)), 4.5f);
    EXPECT_FALSE(NavMesh::Current()->CalculatePath({-15, 0}, {60, 60}, path));
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavMesh, RaycastStopsAtTheBarrierFace) {
    WallArena arena;
    NavMeshHit hit;
    EXPECT_TRUE(arena.Mesh().Raycast({-10, 0}, {10, 0}, hit));
    EXPECT_NEAR(hit.position.x, -1, 0.3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
    EXPECT_NEAR(hit.distance, 9, 0.3f);
    EXPECT_FALSE(arena.Mesh().Raycast({-10, 8}, {10, 8}, hit));
    EXPECT_FALSE(hit.hit);
}

TEST(NavMesh, BuildReplacesAndClearRemovesTheCurrentArea) {
    EXPECT_EQ(NavMesh::Current(), nullptr);
    const auto before = NavMesh::Generation();
    NavMesh::Build({{-5, -5}, {5, 5}}, {});
    ASSERT_NE(NavMesh::Current(), nullptr);
    EXPECT_GT(NavMesh::Current()->PolygonCount(), 0);
    EXPECT_NE(NavMesh::Generation(), before);
    EXPECT_THROW(NavMesh::Build({{5, 5}, {5, 9}}, {}), std::runtime_error);
    EXPECT_NE(NavMesh::Current(), nullptr) << "a failed build keeps the old area";
    // Barriers covering everything leave nothing to walk on.
    EXPECT_THROW(NavMesh::Build({{-5, -5}, {5, 5}}, {Box({-6, -6}, {6, 6})}), std::runtime_error);
    NavMesh::Clear();
    EXPECT_EQ(NavMesh::Current(), nullptr);
}
