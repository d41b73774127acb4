// Weighted choice on the engine's gameplay stream.
#include "framework/utils/random_helper.h"

#include "framework/utils/utils.h"
#include "framework/utils/xrandom.h"

#include "../test_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

using testing_support::TestEngine;

namespace {

// Tests weighted and shuffled choices by drawing many times and comparing tallies, or by running
// the same seed twice. Counts returns how often each index was drawn, and its checked at() turns
// an index outside the weights into an exception. The draws come from the current engine's random
// stream, so a TestEngine must be alive before any of them.
std::vector<int> Counts(const std::vector<float>& weights, int draws) {
    std::vector<int> counts(weights.size(), 0);
    for (int i = 0; i < draws; ++i) ++counts.at(RandomHelper::WeightedChoice(weights));
    return counts;
}

}  // namespace

TEST(RandomHelper, WeightedChoice) {
    TestEngine t;
    EXPECT_EQ(Counts({0, 5}, 500), (std::vector<int>{0, 500}));
    EXPECT_EQ(Counts({3}, 10), (std::vector<int>{10}));
    EXPECT_EQ(Counts({0, 0, 7, 0}, 200), (std::vector<int>{0, 0, 200, 0}));

    // Weights that sum to nothing give a uniform index.
    for (const std::vector<float>& weights : {std::vector<float>{0, 0, 0}, std::vector<float>{-1, 0, 0.5f}}) {
        auto uniform = Counts(weights, 3000);
        // 3000 draws over three indices average 1000 each. The margin of 120 is more than four
        // standard deviations (about 26), and the fixed default seed makes the tallies repeatable.
        for (int c : uniform) EXPECT_NEAR(c, 1000, 120);
    }
    auto skewed = Counts({1, 3}, 4000);
    // Weight 3 out of a total of 4 should take three quarters of 4000 draws.
    EXPECT_NEAR(skewed[1], 3000, 150);

    EXPECT_THROW(RandomHelper::WeightedChoice(std::vector<float>{}), std::invalid_argument);
    std::vector<std::string> kinds = {"gold", "silver"};
    EXPECT_EQ(RandomHelper::WeightedChoice(kinds, std::vector<float>{0, 1}), "silver");
}

TEST(RandomHelper, DrawsFollowTheEngineSeedAndStayInRange) {
    auto run = [](std::uint64_t seed) {
        // A new engine for each run restarts the stream from the seed; it is gone before the next
        // run starts.
        TestEngine t(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            float f = XRandom::NextFloat();
            EXPECT_GE(f, 0.0f);
            EXPECT_LT(f, 1.0f);
            int r = XRandom::Range(1, 4);
            EXPECT_TRUE(r >= 1 && r <= 3);
            // f is below 1, so adding the index packs both draws into one number: 0.25 with index
            // 2 gives 2.25.
            out.push_back(f + static_cast<float>(RandomHelper::WeightedChoice(std::vector<float>{1, 1, 1})));
        }
        return out;
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));

    TestEngine t;
    auto order = RandomHelper::ShuffledIndices(6);
    // The order itself is random, so sorting first checks only that each index appears exactly
    // once.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    std::vector<int> list = {1, 2, 3, 4};
    Utils::RandomOrder(list);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}
