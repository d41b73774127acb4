// Replies wait for a later frame whichever phase asked, and time-outs follow real time.
#include "platform/frame_queue.h"

#include "service_rig.h"

#include <algorithm>

#include <gtest/gtest.h>

using testing_platform::ServiceRig;

namespace {

struct QueueRig : ServiceRig {
    engine::Tracked owner;
    platform::FrameQueue queue{*engine};
    std::function<void()> beforeDrain;  // an events system that runs ahead of the drain
    QueueRig() {
        engine->AddSystem(engine::Phase::Events, &owner, [this] {
            if (beforeDrain) beforeDrain();
        });
        engine->AddSystem(engine::Phase::Events, &owner, [this] { queue.Drain(); });
    }
};

}  // namespace

TEST(FrameQueue, WhatIsPostedInAFrameRunsInALaterOneFromEveryPhase) {
    QueueRig rig;
    std::vector<std::pair<std::string, std::uint64_t>> posted, ran;
    auto post = [&](const std::string& where) {
        std::uint64_t frame = rig.FrameCount();
        posted.emplace_back(where, frame);
        rig.queue.Later([&, where] { ran.emplace_back(where, rig.FrameCount()); });
    };
    // From the drain itself (a reply that asks again), from the delayed-call phase
    // (where a zero delay would run in the same frame), from systems of the first
    // phase ahead of the drain and after it, and from between frames.
    bool first = true;
    rig.queue.Later([&] {
        if (first) post("drain");
        first = false;
    });
    rig.engine->Delayed().Call(&rig.owner, 0, [&] { post("delayed"); });
    rig.beforeDrain = [&] {
        if (rig.FrameCount() == 1) post("events before");
    };
    rig.engine->AddSystem(engine::Phase::Events, &rig.owner, [&] {
        if (rig.FrameCount() == 1) post("events after");
    });
    post("between");
    rig.Frames(4);

    ASSERT_EQ(ran.size(), posted.size());
    for (auto& [where, frame] : posted) {
        auto it = std::find_if(ran.begin(), ran.end(), [&](auto& r) { return r.first == where; });
        ASSERT_NE(it, ran.end()) << where;
        EXPECT_EQ(it->second, frame + 1) << where;
    }
}

TEST(FrameQueue, AfterWaitsForRealTimeAndCancelStopsEvenWithinTheSameDrain) {
    QueueRig rig;
    std::vector<std::string> ran;
    rig.queue.After(0.5, [&] { ran.push_back("half"); });
    engine::CallbackId victim = 0;
    rig.queue.After(0.1, [&] {
        ran.push_back("canceller");
        rig.queue.Cancel(victim);
    });
    victim = rig.queue.After(0.1, [&] { ran.push_back("victim"); });
    rig.queue.Later([] { throw std::runtime_error("a faulty reply"); });

    engine::Log::SetQuiet(true);
    rig.Frames(5);  // 0.083 s
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(engine::Faults::Count(), 1);  // caught at the boundary, the queue goes on
    engine::Faults::Reset();
    rig.Frames(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"canceller"}));
    rig.Frames(20);
    EXPECT_EQ(ran, (std::vector<std::string>{"canceller", "half"}));
    EXPECT_EQ(rig.queue.Count(), 0u);
}
