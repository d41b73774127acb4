// Time through a clip: where a once clip stops, how a loop wraps, and the stretches
// of clip time each advance reports (which is what fires events once per pass).
#include "engine/animation/clip_clock.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace engine;

namespace {
using Spans = std::vector<std::tuple<float, float, bool>>;
ClipClock::Span Record(Spans& into) {
    return [&into](float from, float to, bool ends) { into.emplace_back(from, to, ends); };
}
}  // namespace

TEST(ClipClock, OnceClipStopsAtItsEndAndReportsItOnce) {
    ClipClock clock;
    clock.Start(1, false);
    Spans spans;
    EXPECT_EQ(clock.Advance(0.6f, Record(spans)), 0);
    EXPECT_EQ(clock.Advance(0.6f, Record(spans)), 1);
    EXPECT_TRUE(clock.Finished());
    EXPECT_FLOAT_EQ(clock.Time(), 1);
    EXPECT_EQ(clock.Advance(5, Record(spans)), 0);  // holds its end, silently
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0], std::make_tuple(0.0f, 0.6f, false));
    EXPECT_EQ(spans[1], std::make_tuple(0.6f, 1.0f, true));
}

TEST(ClipClock, LoopWrapsOncePerPassCrossed) {
    ClipClock clock;
    clock.Start(1, true);
    Spans spans;
    EXPECT_EQ(clock.Advance(0.5f, Record(spans)), 0);
    EXPECT_EQ(clock.Advance(2.25f, Record(spans)), 2);
    EXPECT_NEAR(clock.Time(), 0.75f, 1e-5);
    EXPECT_FALSE(clock.Finished());
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[1], std::make_tuple(0.5f, 1.0f, true));
    EXPECT_EQ(spans[2], std::make_tuple(0.0f, 1.0f, true));
    EXPECT_EQ(std::get<0>(spans[3]), 0.0f);
    EXPECT_FALSE(std::get<2>(spans[3]));

    // Nothing passes in a frame of no time (a time scale of 0).
    EXPECT_EQ(clock.Advance(0, Record(spans)), 0);
    EXPECT_EQ(spans.size(), 4u);
}

TEST(ClipClock, StallsAndEmptyClipsStayBounded) {
    ClipClock loop;
    loop.Start(0.1f, true);
    EXPECT_EQ(loop.Advance(100), 16);  // a long stall replays a few passes, not a thousand
    EXPECT_GE(loop.Time(), 0);
    EXPECT_LT(loop.Time(), 0.1f);

    ClipClock still;
    still.Start(0, true);  // a still pose can't loop
    EXPECT_FALSE(still.Loop());
    EXPECT_EQ(still.Advance(0.1f), 1);
    EXPECT_TRUE(still.Finished());

    ClipClock unstarted;
    EXPECT_EQ(unstarted.Advance(1), 0);
}
