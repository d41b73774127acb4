// The pass's arithmetic: where the screen's slider stands, what the screen's
// fragment label counts through, and what the result panel's slider runs, from the
// saved numbers.
#include "screens/christmas/pass_track.h"

#include <gtest/gtest.h>

using pass_track::LevelRow;

namespace {

// Levels of 40, 50 and 60 fragments: reached at 40, 90 and 150.
std::vector<LevelRow> Rows() {
    return {{1, 40, 50, 40, 0.5f}, {2, 50, 60, 90, 1.5f}, {3, 60, 60, 150, 2.5f}};
}

}  // namespace

TEST(PassTrack, SliderStandsAtTheLevelPlusItsShareOfTheNextAndAtZeroWithoutALevel) {
    EXPECT_FLOAT_EQ(pass_track::SliderTarget(Rows(), 0, 30), 0);
    EXPECT_FLOAT_EQ(pass_track::SliderTarget(Rows(), 1, 40), 0.5f);
    EXPECT_FLOAT_EQ(pass_track::SliderTarget(Rows(), 1, 65), 1.0f);
    EXPECT_FLOAT_EQ(pass_track::SliderTarget(Rows(), 2, 120), 2.0f);
    // A level the rows do not hold (a saved level out of range) stands at the start.
    EXPECT_FLOAT_EQ(pass_track::SliderTarget(Rows(), 99, 120), 0);
    EXPECT_EQ(pass_track::RoundHalfEven(2.5f), 2);
    EXPECT_EQ(pass_track::RoundHalfEven(3.5f), 4);
}

TEST(PassTrack, ResultPanelRunsUpAndPassesEachLevelItFills) {
    struct Case {
        const char* what;
        int level;
        float start, owned;
        std::vector<std::pair<float, float>> runs;  // from, to of each step
        int levelUps, savedLevel;
        float savedProgression;
    };
    for (const Case& c : std::vector<Case>{
             {"first run, inside level 1", 1, 0, 25, {{0, 25}}, 0, 1, 25},
             {"past level 1 into level 2", 1, 30, 25, {{30, 40}, {0, 15}}, 1, 2, 15},
             {"exactly to the end of level 1", 1, 30, 10, {{30, 40}}, 1, 2, 0},
             {"over two levels", 1, 0, 100, {{0, 40}, {0, 50}, {0, 10}}, 2, 3, 10},
             {"nothing new", 2, 12, 0, {}, 0, 2, 12},
         }) {
        pass_track::WidgetPlan plan = pass_track::PlanWidget(Rows(), c.level, c.start, c.owned);
        ASSERT_EQ(plan.steps.size(), c.runs.size()) << c.what;
        int ups = 0;
        for (std::size_t i = 0; i < c.runs.size(); ++i) {
            EXPECT_FLOAT_EQ(plan.steps[i].from, c.runs[i].first) << c.what << " step " << i;
            EXPECT_FLOAT_EQ(plan.steps[i].to, c.runs[i].second) << c.what << " step " << i;
            ups += plan.steps[i].levelUp ? 1 : 0;
        }
        EXPECT_EQ(ups, c.levelUps) << c.what;
        EXPECT_EQ(plan.savedLevel, c.savedLevel) << c.what;
        EXPECT_FLOAT_EQ(plan.savedProgression, c.savedProgression) << c.what;
    }
}

TEST(PassTrack, ScreenLabelCountsOnWithinALevelAndFromTheTotalAtLevelZero) {
    // Level 0 has no row: the label counts the new fragments on from the total shown.
    pass_track::CountUp zero = pass_track::PlanCountUp(Rows(), {12, 12, 30, 18, 0, 0, false});
    ASSERT_EQ(zero.runs.size(), 1u);
    EXPECT_FLOAT_EQ(zero.runs[0].from, 12);
    EXPECT_FLOAT_EQ(zero.runs[0].to, 30);
    EXPECT_TRUE(zero.runs[0].saveTrack);
    EXPECT_FLOAT_EQ(zero.track, 30);
    EXPECT_FLOAT_EQ(zero.trackProgression, 30);
    // Within level 2: from 5 into it on by 20.
    pass_track::CountUp within = pass_track::PlanCountUp(Rows(), {5, 5, 115, 20, 2, 2, false});
    ASSERT_EQ(within.runs.size(), 1u);
    EXPECT_FLOAT_EQ(within.runs[0].to, 25);
}

TEST(PassTrack, ScreenLabelPassesEachLevelReachedSinceTheLastShowing) {
    // From 10 into level 1 (50 to go to level 2), 95 more: up to 50, then 0 to 15 into level 2.
    pass_track::CountUp plan = pass_track::PlanCountUp(Rows(), {10, 10, 105, 55, 1, 2, false});
    ASSERT_EQ(plan.runs.size(), 2u);
    EXPECT_FLOAT_EQ(plan.runs[0].from, 10);
    EXPECT_FLOAT_EQ(plan.runs[0].to, 50);
    EXPECT_FALSE(plan.runs[0].saveTrack);
    EXPECT_FLOAT_EQ(plan.runs[0].trackProgressionAfter, 0);
    EXPECT_FLOAT_EQ(plan.runs[1].from, 0);
    EXPECT_FLOAT_EQ(plan.runs[1].to, 15);
    EXPECT_FLOAT_EQ(plan.track, 15);
    EXPECT_FLOAT_EQ(plan.runs[0].speed, 2);

    // Landing exactly on level 2's threshold: the label ends on the level just
    // completed, saved at position 0 with that requirement as its end value.
    pass_track::CountUp exact = pass_track::PlanCountUp(Rows(), {10, 10, 90, 40, 1, 2, false});
    ASSERT_EQ(exact.runs.size(), 1u);
    EXPECT_FLOAT_EQ(exact.runs[0].to, 50);
    EXPECT_TRUE(exact.runs[0].saveTrack);
    EXPECT_FLOAT_EQ(exact.trackProgression, 0);
    EXPECT_FLOAT_EQ(exact.track, 50);

    // From level 0 the first level counts with its own size.
    pass_track::CountUp first = pass_track::PlanCountUp(Rows(), {30, 30, 45, 15, 0, 1, false});
    ASSERT_EQ(first.runs.size(), 2u);
    EXPECT_FLOAT_EQ(first.runs[0].to, 40);
    EXPECT_FLOAT_EQ(first.runs[1].to, 5);
    EXPECT_TRUE(first.isLastOneRound);
    // A saved level below the one shown counts nothing.
    EXPECT_TRUE(pass_track::PlanCountUp(Rows(), {0, 0, 10, 0, 3, 1, false}).runs.empty());
}
