// The built map scenes as a player meets them: an arena of about 160 by 110
// units with open water in the middle, unrotated barriers whose colliders follow
// their pictures, corridors wide enough to swim through, and no walled-off pocket.
#include "map_fixture.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/world/sprite_renderer.h"
#include "match/environment_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr float kCorridor = 6;  // the narrowest gap a fish must be able to swim through

using Polygon = std::vector<glm::vec2>;

float SegmentPointDistance(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    glm::vec2 ab = b - a;
    float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
    return glm::length(a + t * ab - p);
}

// The gap between two outlines that do not cross: the least distance from a
// corner of one to an edge of the other.
float Gap(const Polygon& a, const Polygon& b) {
    float best = 1e9f;
    auto scan = [&](const Polygon& corners, const Polygon& edges) {
        for (glm::vec2 p : corners)
            for (std::size_t i = 0; i < edges.size(); ++i)
                best = std::min(best, SegmentPointDistance(edges[i], edges[(i + 1) % edges.size()], p));
    };
    scan(a, b);
    scan(b, a);
    return best;
}

float Area(const Polygon& p) {
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        glm::vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

struct Map {
    arena_test::AtlasInstalled pictures;
    engine::Engine e;
    EnvironmentManager* arena = nullptr;
    bool built = false;

    explicit Map(const std::string& id) { arena = arena_test::LoadMap(e, id, built); }
    engine::Rect Bounds() const {
        return {{arena->MinXBound(), arena->MinYBound()}, {arena->MaxXBound(), arena->MaxYBound()}};
    }
};

class MapLayout : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(MapLayout, ArenaIsWideWithOpenWaterInTheMiddle) {
    Map map(GetParam());
    ASSERT_TRUE(map.built);
    ASSERT_NE(map.arena, nullptr);
    engine::Rect b = map.Bounds();
    EXPECT_LE(b.min.x, -75);
    EXPECT_GE(b.max.x, 75);
    EXPECT_LE(b.min.y, -50);
    EXPECT_GE(b.max.y, 50);
    // The whole first view around the start point is free of barriers.
    for (const Polygon& p : map.arena->listRect)
        for (glm::vec2 corner : p) EXPECT_FALSE(std::abs(corner.x) < 20 && std::abs(corner.y) < 12) << corner.x << "," << corner.y;
    const auto& valid = map.arena->listValid;
    EXPECT_NE(std::find(valid.begin(), valid.end(), glm::vec2(0, 0)), valid.end());
    EXPECT_FALSE(map.arena->listNotValid.empty()) << "the barriers cover grid points";
}

TEST_P(MapLayout, BarriersAreUnrotatedAndTheirCollidersFollowTheirPictures) {
    Map map(GetParam());
    ASSERT_NE(map.arena, nullptr);
    ASSERT_FALSE(map.arena->ListBarrier.empty());
    for (const auto& barrier : map.arena->ListBarrier) {
        ASSERT_TRUE(barrier);
        SCOPED_TRACE(barrier->name);
        EXPECT_EQ(barrier->tag, "Barrier");
        EXPECT_FLOAT_EQ(barrier->transform.localEulerAngles.z, 0);
        auto* collider = barrier->GetComponent<engine::PolygonCollider2D>();
        auto* sprite = barrier->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(collider, nullptr);
        ASSERT_NE(sprite, nullptr);
        // The outline lies on the picture and covers most of it, so what blocks is
        // what shows.
        Polygon world = collider->WorldPoints();
        glm::vec2 half = sprite->LocalSize() * glm::abs(glm::vec2(barrier->transform.localScale)) * 0.5f;
        glm::vec2 centre = glm::vec2(barrier->WorldPosition());
        for (glm::vec2 p : world) {
            EXPECT_LE(std::abs(p.x - centre.x), half.x + 0.05f) << p.x;
            EXPECT_LE(std::abs(p.y - centre.y), half.y + 0.05f) << p.y;
        }
        // (a wreck's mast rises above its hull, so not all of it)
        EXPECT_GT(Area(world), 0.4f * 4 * half.x * half.y);
        auto [left, right] = std::minmax_element(world.begin(), world.end(),
                                                 [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
        EXPECT_GT(right->x - left->x, 0.8f * 2 * half.x);
    }
}

TEST_P(MapLayout, CorridorsAreWideEnoughAndEveryOpenPointIsReachable) {
    Map map(GetParam());
    ASSERT_NE(map.arena, nullptr);
    const auto& polygons = map.arena->listRect;
    engine::Rect b = map.Bounds();
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        for (std::size_t j = i + 1; j < polygons.size(); ++j)
            EXPECT_GE(Gap(polygons[i], polygons[j]), kCorridor) << map.arena->ListBarrier[i]->name << " and "
                                                                << map.arena->ListBarrier[j]->name;
        // Against the border a barrier leaves a corridor too, or it would make a
        // dead end fish get stuck in, unless it rests on the border (a wreck on the
        // floor) and leaves no gap at all.
        bool resting = std::any_of(polygons[i].begin(), polygons[i].end(), [&](glm::vec2 p) { return !b.Contains(p); });
        if (resting) continue;
        for (glm::vec2 p : polygons[i]) {
            float border = std::min({p.x - b.min.x, b.max.x - p.x, p.y - b.min.y, b.max.y - p.y});
            EXPECT_GE(border, kCorridor) << map.arena->ListBarrier[i]->name;
        }
    }
    // Every open grid point joins the middle through open neighbours.
    std::set<std::pair<int, int>> open;
    for (glm::vec2 p : map.arena->listValid) open.insert({static_cast<int>(p.x), static_cast<int>(p.y)});
    std::set<std::pair<int, int>> seen{{0, 0}};
    std::deque<std::pair<int, int>> next{{0, 0}};
    while (!next.empty()) {
        auto [x, y] = next.front();
        next.pop_front();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            std::pair<int, int> n{x + dx, y + dy};
            if (open.count(n) && seen.insert(n).second) next.push_back(n);
        }
    }
    EXPECT_EQ(seen.size(), open.size());
    // The fish's walkable area, built from the same barriers, leads to every corner.
    engine::NavMesh::Build(b, polygons);
    ASSERT_NE(engine::NavMesh::Current(), nullptr);
    for (glm::vec2 corner : {b.min, b.max, glm::vec2(b.min.x, b.max.y), glm::vec2(b.max.x, b.min.y)}) {
        engine::NavPath path;
        glm::vec2 goal = corner * 0.95f;
        EXPECT_TRUE(engine::NavMesh::Current()->CalculatePath({0, 0}, goal, path));
        EXPECT_TRUE(path.complete) << goal.x << "," << goal.y;
    }
    engine::NavMesh::Clear();
}

INSTANTIATE_TEST_SUITE_P(Maps, MapLayout, ::testing::ValuesIn(arena_test::BuiltMaps()));
