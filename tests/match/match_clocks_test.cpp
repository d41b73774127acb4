/*
 * Checks endless times: levels within the list read it, later ones follow a line, so level 3 gives
 * 60 * 3 - 100 = 80.
 */
#include "match/match_clocks.h"

#include <gtest/gtest.h>

TEST(MatchClocks, EndlessFollowsItsListThenALineBeyondIt) {
    MatchClocks clocks;
    clocks.endlessByLevel = {20, 40, 60};
    clocks.endlessPerLevelAfter = 60;
    clocks.endlessOffsetAfter = -100;
    const std::pair<int, float> cases[] = {{0, 20}, {2, 60}, {3, 80}, {5, 200}};
    for (auto [level, seconds] : cases) EXPECT_FLOAT_EQ(clocks.Endless(level), seconds) << level;
}
