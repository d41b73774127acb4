// Trails: points laid as the object moves, expiring after their time, none laid
// while still or not emitting, and the ribbon's vertices from the object back.
#include "engine/animation/line_trail.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Mover {
    Engine engine;
    Object* fish = engine.CreateObject("Fish");
    LineTrail* trail = fish->AddComponent<LineTrail>();
    // Moves the fish by `step` and lets the trail see a frame of `dt`.
    void Swim(glm::vec2 step, float dt, int frames) {
        for (int i = 0; i < frames; ++i) {
            fish->transform.localPosition += glm::vec3(step, 0);
            trail->Sample(dt);
        }
    }
};

DrawList Drawn(LineTrail& trail) {
    DrawList list;
    glm::mat4 toWindow(1);
    toWindow[0][0] = 10;
    toWindow[1][1] = -10;
    toWindow[3] = {400, 300, 0, 1};
    WorldDrawContext ctx(list, toWindow, toWindow, 10, SortKey{});
    trail.Draw(ctx);
    return list;
}

}  // namespace

TEST(LineTrail, PointsExpireAfterTheirTime) {
    Mover m;
    m.trail->time = 0.35f;
    m.Swim({1, 0}, 0.1f, 10);
    // Ages 0, 0.1, 0.2 and 0.3 are kept; 0.4 is gone.
    ASSERT_EQ(m.trail->Points().size(), 4u);
    EXPECT_EQ(m.trail->Points().front().position, glm::vec2(7, 0));
    EXPECT_EQ(m.trail->Points().back().position, glm::vec2(10, 0));

    m.trail->emitting = false;
    m.Swim({1, 0}, 0.1f, 2);
    EXPECT_EQ(m.trail->Points().size(), 2u) << "nothing new while not emitting";
    m.Swim({1, 0}, 0.1f, 2);
    EXPECT_TRUE(m.trail->Points().empty());
}

TEST(LineTrail, LaysPointsOnlyWhenTheObjectHasMovedFarEnough) {
    Mover m;
    m.trail->time = 10;
    m.trail->minVertexDistance = 0.5f;
    m.Swim({0, 0}, 0.1f, 5);
    EXPECT_EQ(m.trail->Points().size(), 1u);
    m.Swim({0.2f, 0}, 0.1f, 5);  // 1 unit in steps of 0.2: a point every 0.6, and at the start
    EXPECT_EQ(m.trail->Points().size(), 2u);
    // A grown fish lays its points further apart.
    m.fish->transform.localScale = {3, 3, 1};
    m.Swim({1, 0}, 0.1f, 3);
    EXPECT_EQ(m.trail->Points().size(), 3u);
    m.trail->Clear();
    EXPECT_TRUE(m.trail->Points().empty());
    m.Swim({1, 0}, 0.1f, 3);
    m.fish->SetActive(false);  // put back in the pool
    EXPECT_TRUE(m.trail->Points().empty());
}

TEST(LineTrail, RibbonRunsFromTheObjectBackFadingWithAge) {
    Mover m;
    m.trail->time = 1;
    m.trail->width = 2;
    m.trail->endWidthScale = 0.5f;
    m.trail->startColor = {1, 1, 1, 1};
    m.trail->endColor = {1, 1, 1, 0};
    m.Swim({1, 0}, 0.25f, 3);
    m.fish->transform.localPosition.x += 0.5f;  // moved since the last sample
    DrawList list = Drawn(*m.trail);
    // The fish's own place, then the three points: two vertices each.
    ASSERT_EQ(list.Vertices().size(), 8u);
    ASSERT_EQ(list.Indices().size(), 18u);
    const auto& v = list.Vertices();
    EXPECT_EQ(v[0].position, glm::vec2(400 + 35, 300 - 10));  // x 3.5, one unit up
    EXPECT_EQ(v[1].position, glm::vec2(400 + 35, 300 + 10));
    EXPECT_FLOAT_EQ(v[0].color.a, 1);
    EXPECT_FLOAT_EQ(v[7].color.a, 0.5f);  // the oldest point is half through its time
    EXPECT_FLOAT_EQ(v[6].position.y, 300 - 7.5f);  // and three quarters as wide
    EXPECT_FLOAT_EQ(v[6].uv.x, 0.5f);

    // A trail alone at its object draws nothing.
    m.trail->Clear();
    EXPECT_EQ(Drawn(*m.trail).Vertices().size(), 0u);
}
