// The ruins crossing: the lane chosen by the player's height, its warning flag
// and one of its two entry points.
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "match/environment_ruins.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct LaneCase {
    float y;
    int lane;  // 1 upper, 2 middle, 3 lower
};

}  // namespace

TEST(EnvironmentRuinsTest, LaneFollowsThePlayersHeightWithBothBoundariesOutsideTheMiddle) {
    engine::Faults::Reset();
    engine::Engine e;
    engine::Object* root = e.CreateObject("Ruins");
    for (int i = 1; i <= 6; ++i)
        e.CreateObject("Pos" + std::to_string(i), root)->transform.localPosition = {static_cast<float>(i), 0, 0};
    auto* ruins = root->AddComponent<EnvironmentRuins>();

    const LaneCase cases[] = {{20, 1}, {35, 1}, {19.99f, 2}, {0, 2}, {-11.99f, 2}, {-12, 3}, {-40, 3}};
    for (const auto& c : cases) {
        std::set<float> seen;
        for (int i = 0; i < 40; ++i) {
            seen.insert(ruins->RandomCouplePoint({3, c.y}).x);
            EXPECT_EQ(ruins->isShowWarning1, c.lane == 1) << c.y;
            EXPECT_EQ(ruins->isShowWarning2, c.lane == 2) << c.y;
            EXPECT_EQ(ruins->isShowWarning3, c.lane == 3) << c.y;
        }
        // Both points of the lane come up, and nothing else.
        float first = static_cast<float>(c.lane * 2 - 1);
        EXPECT_EQ(seen, (std::set<float>{first, first + 1})) << c.y;
    }
    EXPECT_EQ(engine::Faults::Count(), 0);
}
