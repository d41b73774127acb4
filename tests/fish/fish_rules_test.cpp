// The rules of the fish's collaborators that stand without a world: the combo step
// and the shown size's bounds.
#include "fish/fish_growth.h"
#include "fish/fish_scoring.h"

#include <gtest/gtest.h>

namespace {

TEST(FishRules, TheComboClimbsWithinItsDurationAndStartsAgainAfterTheTopOrAPause) {
    struct Case {
        int combo;
        float sinceLastKill;
        int expected;
    };
    // A table of five steps and a 3 s window, as the tuning ships.
    const Case cases[] = {
        {0, 0.0f, 1},   // a fish's first kill
        {1, 1.0f, 2},   // within the window: one step up
        {4, 2.9f, 5},   // up to the top step
        {5, 0.5f, 1},   // past the top: back to the first step
        {3, 3.0f, 4},   // a kill exactly at the window's end still counts
        {3, 3.01f, 1},  // any later and the combo starts over
        {2, 100.0f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FishScoring::NextCombo(c.combo, c.sinceLastKill, 3.0f, 5), c.expected)
            << "combo " << c.combo << " after " << c.sinceLastKill << " s";
    // Without combo steps every kill is the first.
    EXPECT_EQ(FishScoring::NextCombo(0, 0.0f, 3.0f, 0), 1);
    EXPECT_EQ(FishScoring::NextCombo(1, 0.5f, 3.0f, 0), 1);
}

TEST(FishRules, TheShownSizeKeepsToTheFishsLeastAndMostSizes) {
    struct Case {
        float size, lent, least, most, expected;
    };
    const Case cases[] = {
        {1.5f, 0.0f, 1.0f, 3.0f, 1.5f},
        {2.9f, 0.2f, 1.0f, 3.0f, 3.0f},    // what skills lend stops at the top
        {1.0f, -0.5f, 1.0f, 3.0f, 1.0f},   // and a size taken back never shows below the least
        {1.0f, -0.5f, 0.6f, 3.0f, 0.6f},   // a clone's least size is smaller
        {1.0f, 0.0f, 2.5f, 2.0f, 2.5f},    // a least size above the top wins over the top
        {3.0f, 1.0f, 2.5f, 2.0f, 2.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(FishGrowth::ShownScale(c.size, c.lent, c.least, c.most), c.expected)
            << c.size << " + " << c.lent << " within " << c.least << ".." << c.most;
}

}  // namespace
