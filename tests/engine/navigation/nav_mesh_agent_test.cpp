// The agent: following paths by itself, sliding along edges, snapping, stopping,
// and leaving the transform alone while disabled.
#include "engine/navigation/nav_mesh_agent.h"

#include "../../framework/test_engine.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_registration.h"
#include "nav_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace engine;
using namespace nav_test;
using testing_support::TestEngine;

namespace {

struct AgentWorld {
    WallArena arena;
    TestEngine t;
    Object* fish = nullptr;
    NavMeshAgent* agent = nullptr;

    explicit AgentWorld(glm::vec2 start = {-10, 0}) { agent = Spawn(start, fish); }
    NavMeshAgent* Spawn(glm::vec2 at, Object*& object) {
        object = t->CreateObject("fish");
        object->transform.localPosition = {at.x, at.y, 0};
        return object->AddComponent<NavMeshAgent>();
    }
    glm::vec2 Pos(const Object* o = nullptr) const { return glm::vec2((o ? o : fish)->WorldPosition()); }
    NavPath Path(glm::vec2 from, glm::vec2 to) const {
        NavPath path;
        EXPECT_TRUE(arena.Mesh().CalculatePath(from, to, path));
        return path;
    }
};

bool InWall(glm::vec2 p, float margin) {
    return p.x > -1 + margin && p.x < 1 - margin && p.y < WallArena::kWallTop - margin;
}

}  // namespace

TEST(NavMeshAgent, FollowsItsPathByItselfPassingEveryCorner) {
    AgentWorld w;
    w.agent->speed = 12;
    w.agent->radius = 0.3f;
    ASSERT_TRUE(w.agent->SetDestination({10, 0}));
    const NavPath path = w.agent->path();
    ASSERT_GE(path.corners.size(), 3u);
    // Valid at once, before any frame has run.
    EXPECT_NEAR(w.agent->remainingDistance(), PathLength(path.corners), 1e-3f);
    EXPECT_TRUE(w.agent->hasPath());

    std::vector<float> nearest(path.corners.size(), 1e9f);
    for (int frame = 0; frame < 240; ++frame) {
        const float before = w.agent->remainingDistance();
        w.t.Frames(1);
        const glm::vec2 p = w.Pos();
        EXPECT_FALSE(InWall(p, 0.3f)) << "frame " << frame;
        for (std::size_t i = 0; i < path.corners.size(); ++i)
            nearest[i] = std::min(nearest[i], glm::distance(p, path.corners[i]));
        if (before > 1) {
            // At speed along the path, and the corner it aims at is ahead of it.
            EXPECT_NEAR(before - w.agent->remainingDistance(), 12.0f / 60, 0.02f) << "frame " << frame;
            EXPECT_NEAR(glm::length(w.agent->velocity()), 12, 0.5f);
        }
    }
    for (std::size_t i = 0; i < nearest.size(); ++i) EXPECT_LE(nearest[i], w.agent->radius) << "corner " << i;
    EXPECT_NEAR(glm::distance(w.Pos(), glm::vec2(10, 0)), 0.1f, 0.01f);
    EXPECT_NEAR(w.agent->remainingDistance(), 0.1f, 0.01f);
    EXPECT_EQ(glm::length(w.agent->velocity()), 0);
}

TEST(NavMeshAgent, StopsAtItsStoppingDistance) {
    for (float stopping : {0.0f, 0.1f, 2.0f}) {
        AgentWorld w({-10, 8});
        w.agent->speed = 30;
        w.agent->stoppingDistance = stopping;
        ASSERT_TRUE(w.agent->SetDestination({10, 8}));
        w.t.Frames(90);
        const float left = glm::distance(w.Pos(), glm::vec2(10, 8));
        EXPECT_NEAR(left, stopping, 0.01f) << stopping;
        // Arrival is judged by "at most the stopping distance": rounding must not defeat it.
        EXPECT_LE(left, stopping) << stopping;
        EXPECT_LE(w.agent->remainingDistance(), stopping) << stopping;
        const glm::vec2 rest = w.Pos();
        w.t.Frames(5);
        EXPECT_EQ(w.Pos(), rest) << "at rest once arrived";
    }
}

TEST(NavMeshAgent, SamePathAgainKeepsProgressAndANewOneStartsOver) {
    AgentWorld w;
    Object* other = nullptr;
    NavMeshAgent* onceOnly = w.Spawn({-10, 0}, other);
    const NavPath path = w.Path({-10, 0}, {10, 0});
    w.agent->speed = onceOnly->speed = 10;
    onceOnly->SetPath(path);
    for (int frame = 0; frame < 150; ++frame) {
        // The bots hand the agent their current path every frame.
        ASSERT_TRUE(w.agent->SetPath(path));
        w.t.Frames(1);
        ASSERT_LT(glm::distance(w.Pos(), w.Pos(other)), 1e-4f) << "frame " << frame;
    }
    EXPECT_LT(w.agent->remainingDistance(), 1.0f);
    // A different path is walked from its own first corner.
    const NavPath back = w.Path(w.Pos(), {-10, 8});
    ASSERT_TRUE(w.agent->SetPath(back));
    EXPECT_NEAR(w.agent->remainingDistance(), PathLength(back.corners), 1e-3f);
    EXPECT_FALSE(w.agent->SetPath(NavPath{}));
    EXPECT_FALSE(w.agent->hasPath());
    EXPECT_EQ(w.agent->remainingDistance(), 0);
}

TEST(NavMeshAgent, MoveSlidesAlongAThinBarrierAtHighSpeedWithoutCrossing) {
    // A wall half a unit thick right across the arena, upright or leaning.
    for (float lean : {0.0f, 0.5f}) {
        const glm::vec2 along{std::sin(lean), std::cos(lean)}, across{along.y, -along.x};
        const Polygon wall = {-0.25f * across - 14.0f * along, 0.25f * across - 14.0f * along,
                              0.25f * across + 14.0f * along, -0.25f * across + 14.0f * along};
        ScopedArea area({{-20, -10}, {20, 10}}, {wall});
        TestEngine t;
        Object* fish = t->CreateObject("player");
        const glm::vec2 start = -3.0f * across - 5.0f * along;
        fish->transform.localPosition = {start.x, start.y, 0};
        auto* agent = fish->AddComponent<NavMeshAgent>();
        // 100 units a second, aimed mostly into the wall: it slides up its face.
        const glm::vec2 heading = glm::normalize(across + 0.15f * along);
        const int frames = 50;
        for (int frame = 0; frame < frames; ++frame) {
            agent->Move(heading * (100.0f / 60));
            const glm::vec2 p = glm::vec2(fish->WorldPosition());
            ASSERT_LT(glm::dot(p, across), -0.1f) << "crossed at frame " << frame << ", lean " << lean;
            t.Frames(1);
        }
        const glm::vec2 p = glm::vec2(fish->WorldPosition());
        EXPECT_NEAR(glm::dot(p, across), -0.25f, 0.3f) << lean;
        // Sliding keeps the move's share along the face (nearly all of it where the
        // slanted face is a few straightened steps).
        const float ideal = frames * (100.0f / 60) * glm::dot(heading, along);
        EXPECT_GT(glm::dot(p - start, along), 0.9f * ideal) << lean;
        EXPECT_LT(glm::dot(p - start, along), ideal + 0.3f) << lean;
        // One huge step straight at the wall cannot jump it either.
        fish->transform.localPosition = {start.x, start.y, 0};
        agent->Move(across * 50.0f);
        EXPECT_LT(glm::dot(glm::vec2(fish->WorldPosition()), across), -0.1f) << lean;
    }
}

TEST(NavMeshAgent, OutsidePointsSnapIn) {
    AgentWorld w;
    // Warp into the wall lands on its nearer face and drops the path.
    w.agent->SetDestination({10, 0});
    ASSERT_TRUE(w.agent->Warp({0.6f, 0}));
    EXPECT_NEAR(w.Pos().x, 1, 0.3f);
    EXPECT_FALSE(w.agent->hasPath());
    // Placed far outside the bounds while disabled, it comes back in on its next move.
    w.agent->SetEnabled(false);
    w.fish->transform.localPosition = {-35, 4, 0};
    w.agent->SetEnabled(true);
    w.agent->Move({0, 0});
    EXPECT_NEAR(w.Pos().x, -20, 0.3f);
    EXPECT_NEAR(w.Pos().y, 4, 0.3f);
}

TEST(NavMeshAgent, DisabledAgentLeavesTheTransformAlone) {
    AgentWorld w;
    w.agent->speed = 10;
    ASSERT_TRUE(w.agent->SetDestination({-10, 8}));
    w.agent->SetEnabled(false);
    // A tween-like mover puts the fish inside the wall; the agent neither follows nor snaps.
    for (int frame = 0; frame < 30; ++frame) {
        w.fish->transform.localPosition = {0, 0.1f * frame, 3};
        w.agent->Move({5, 5});
        w.t.Frames(1);
        ASSERT_EQ(w.fish->transform.localPosition, glm::vec3(0, 0.1f * frame, 3));
    }
    EXPECT_FALSE(w.agent->Warp({5, 5}));
    // Enabled again, it walks on from where it was left, on the walkable area.
    w.agent->SetEnabled(true);
    w.t.Frames(120);
    EXPECT_NEAR(glm::distance(w.Pos(), glm::vec2(-10, 8)), 0.1f, 0.01f);
}

TEST(NavMeshAgent, StoppedAgentHoldsItsPathButStillMoves) {
    AgentWorld w({-10, 8});
    w.agent->speed = 10;
    w.agent->SetDestination({10, 8});
    w.agent->isStopped = true;
    w.t.Frames(10);
    EXPECT_EQ(w.Pos(), glm::vec2(-10, 8));
    EXPECT_TRUE(w.agent->hasPath());
    w.agent->Move({1, 0});
    EXPECT_NEAR(w.Pos().x, -9, 1e-4f);
    // Walked on from where it is, not back to where the path began.
    w.agent->isStopped = false;
    w.t.Frames(10);
    EXPECT_NEAR(w.Pos().x, -9 + 10 * 10.0f / 60, 0.01f);
}

TEST(NavMeshAgent, WritesOnlyTheWorldXAndY) {
    AgentWorld w;
    Object* parent = w.t->CreateObject("school");
    parent->transform.localPosition = {2, 1, 0};
    parent->transform.localScale = {-2, 2, 1};
    w.fish->SetParent(parent);
    w.fish->transform.localPosition = {6, -0.5f, 0.7f};  // world (-10, 0, 0.7)
    w.fish->transform.localScale = {0.5f, 0.5f, 1};
    w.fish->transform.SetAngle(0.8f);
    w.agent->Move({0, 3});
    const glm::vec3 world = w.fish->WorldPosition();
    EXPECT_NEAR(world.x, -10, 1e-4f);
    EXPECT_NEAR(world.y, 3, 1e-4f);
    EXPECT_NEAR(world.z, 0.7f, 1e-4f);
    EXPECT_FLOAT_EQ(w.fish->transform.Angle(), 0.8f);
    EXPECT_EQ(w.fish->transform.localScale, glm::vec3(0.5f, 0.5f, 1));
}

TEST(NavMeshAgent, WithoutAnAreaMovesFreelyAndFindsNoPath) {
    TestEngine t;
    Object* fish = t->CreateObject("preview");
    auto* agent = fish->AddComponent<NavMeshAgent>();
    agent->Move({3, 4});
    EXPECT_EQ(glm::vec2(fish->WorldPosition()), glm::vec2(3, 4));
    EXPECT_FALSE(agent->SetDestination({0, 0}));
}

TEST(NavMeshAgent, SceneFilesSetItsFields) {
    TestEngine t;
    ComponentRegistry registry;
    RegisterNavigationComponents(registry);
    Object* o = t->CreateObject("bot");
    auto* agent = dynamic_cast<NavMeshAgent*>(
        registry.Create("NavMeshAgent", *o, {{"speed", "7.5"}, {"radius", "2"}, {"stoppingDistance", "0.5"}, {"isStopped", "true"}}));
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->speed, 7.5f);
    EXPECT_EQ(agent->radius, 2.0f);
    EXPECT_EQ(agent->stoppingDistance, 0.5f);
    EXPECT_TRUE(agent->isStopped);
    EXPECT_THROW(registry.Create("NavMeshAgent", *o, {{"speed", "fast"}}), std::invalid_argument);
    EXPECT_THROW(registry.Create("NavMeshAgent", *o, {{"acceleration", "8"}}), std::invalid_argument);
}
