// The message bus: order, next-frame delivery, changes during dispatch, the
// Initialize gate, the real-time budget and failing handlers.
#include "framework/bus/message_bus.h"

#include "../test_engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using testing_support::LogLines;
using testing_support::TestEngine;

namespace {

// The bus is initialised at once, as it delivers nothing before that. Handlers made by Record
// write their name into calls, so the order of delivery can be compared as a list. They hold a
// pointer to this object, so it must not be copied or moved once one is subscribed.
struct Bus {
    TestEngine t;
    MessageBus* bus;
    std::vector<std::string> calls;
    Bus() {
        bus = t->CreateObject("MessageBus")->AddComponent<MessageBus>();
        bus->Initialize();
    }
    engine::CallbackId Record(MessageBusType type, const std::string& name, const engine::Tracked* owner = nullptr) {
        return bus->Subscribe(type, owner, [this, name](const Message&) { calls.push_back(name); });
    }
};

// Announces from its own update, which runs before the bus's.
class Publisher : public engine::Component {
public:
    void Update() override {
        if (announce) MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
        announce = false;
    }
    bool announce = false;
};

}  // namespace

// Annouce just queues the message; the handlers run in the bus's next update, newest subscription
// first, and the one for another type is passed over.
TEST(MessageBus, HandlersRunLastSubscribedFirstFromTheNextFrame) {
    Bus b;
    b.Record(MessageBusType::UpdateCoinBalance, "A");
    b.Record(MessageBusType::UpdateCoinBalance, "B");
    b.Record(MessageBusType::UpdateCoinBalance, "C");
    b.Record(MessageBusType::UpdateDiamondBalance, "other");
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    EXPECT_TRUE(b.calls.empty());
    b.t.Frames(1);
    EXPECT_EQ(b.calls, (std::vector<std::string>{"C", "B", "A"}));
}

// The publisher updates first, so the message is queued before the bus's own update of that frame.
// It still has to wait a frame: the order of updates must not decide when a message arrives.
TEST(MessageBus, AMessageAnnouncedDuringAFrameWaitsForTheNext) {
    TestEngine t;
    auto* publisher = t->CreateObject("Shop")->AddComponent<Publisher>();  // updates before the bus
    auto* bus = t->CreateObject("MessageBus")->AddComponent<MessageBus>();
    bus->Initialize();
    int heard = 0;
    std::uint64_t heardIn = 0;
    bus->Subscribe(MessageBusType::UpdateCoinBalance, nullptr, [&](const Message&) {
        ++heard;
        heardIn = t->Time().frameCount;
    });
    t.Frames(1);
    publisher->announce = true;
    t.Frames(1);
    EXPECT_EQ(heard, 0);
    std::uint64_t announcedIn = t->Time().frameCount;
    t.Frames(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(heardIn, announcedIn + 1);
}

// A dispatch works with the handlers present when its message started. The first message runs C,
// quitter, A although quitter leaves and adds late meanwhile; the second, in the same frame, finds
// A, C, late and runs them backwards.
TEST(MessageBus, ChangesDuringADispatchCountFromTheNextMessage) {
    Bus b;
    // Declared ahead and captured by reference, because the id is known only once Subscribe has
    // returned.
    engine::CallbackId self = 0;
    b.Record(MessageBusType::UpdateCoinBalance, "A");
    self = b.bus->Subscribe(MessageBusType::UpdateCoinBalance, nullptr, [&](const Message&) {
        b.calls.push_back("quitter");
        b.bus->Unsubscribe(MessageBusType::UpdateCoinBalance, self);
        b.Record(MessageBusType::UpdateCoinBalance, "late");
    });
    b.Record(MessageBusType::UpdateCoinBalance, "C");
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    b.t.Frames(1);
    EXPECT_EQ(b.calls, (std::vector<std::string>{"C", "quitter", "A", "late", "C", "A"}));
}

TEST(MessageBus, NothingIsDeliveredBeforeInitialize) {
    TestEngine t;
    auto* bus = t->CreateObject("MessageBus")->AddComponent<MessageBus>();
    int heard = 0;
    bus->Subscribe(MessageBusType::UpdateCoinBalance, nullptr, [&](const Message&) { ++heard; });
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    bus->SendMessage(Message(MessageBusType::UpdateCoinBalance), true);
    t.Frames(2);
    bus->Initialize();
    t.Frames(2);
    // Zero even after Initialize: the early messages are dropped, not kept for later. The early
    // subscription does count, as the next message shows.
    EXPECT_EQ(heard, 0);
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    t.Frames(1);
    EXPECT_EQ(heard, 1);
}

TEST(MessageBus, TheBudgetSpreadsABurstOverFramesInOrder) {
    Bus b;
    std::vector<std::pair<int, std::uint64_t>> seen;  // payload, frame
    double cost = 0.01;  // each handler call takes this much real time
    b.bus->Subscribe(MessageBusType::UpdateCoinBalance, nullptr, [&](const Message& m) {
        seen.emplace_back(std::any_cast<int>(m.data), b.t->Time().frameCount);
        // Moving the test clock stands in for slow work. At 0.01 s spent the bus takes another
        // message, at 0.02 s it stops, which gives 0 and 1, then 2 and 3, then 4.
        b.t.clock->now += cost;
    });
    for (int i = 0; i < 5; ++i) MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance, i));
    b.t.Frames(3);
    std::uint64_t f = seen.at(0).second;
    std::vector<std::pair<int, std::uint64_t>> expect = {{0, f}, {1, f}, {2, f + 1}, {3, f + 1}, {4, f + 2}};
    EXPECT_EQ(seen, expect);

    // A handler slower than the whole budget still gets one message a frame.
    seen.clear();
    // The handler captured cost by reference, so it is slower from here on. One message must go
    // out even if it overruns the budget, or the queue would stand still for good.
    cost = 0.5;
    for (int i = 0; i < 3; ++i) MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance, i));
    b.t.Frames(1);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(b.bus->Pending(), 2u);
}

// The throwing handler sits between the others, so A running after it shows that the exception is
// caught per handler and does not end the dispatch.
TEST(MessageBus, AFailingHandlerIsCaughtAndTheOthersStillRun) {
    Bus b;
    LogLines log;
    b.Record(MessageBusType::UnlockPackageID, "A");
    b.bus->Subscribe(MessageBusType::UnlockPackageID, nullptr,
                     [](const Message& m) { throw std::runtime_error(std::any_cast<std::string>(m.data)); });
    b.Record(MessageBusType::UnlockPackageID, "C");
    MessageBus::Annouce(Message(MessageBusType::UnlockPackageID, std::string("com.pack")));
    b.t.Frames(1);
    EXPECT_EQ(b.calls, (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(engine::Faults::Count(), 1);
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors.back().find("com.pack"), std::string::npos);
    // The fault was caused on purpose and must not be left in the shared count for a later test
    // that expects 0.
    engine::Faults::Reset();
}

// A handler with an owner goes when the owner is destroyed, without an Unsubscribe. Two equal
// subscriptions are two entries with their own ids, so removing one id works once and then returns
// false.
TEST(MessageBus, HandlersGoWithTheirOwnersAndTwiceSubscribedRunsTwice) {
    Bus b;
    engine::Object* label = b.t->CreateObject("CoinLabel");
    b.Record(MessageBusType::UpdateCoinBalance, "label", label);
    engine::CallbackId twice = b.Record(MessageBusType::UpdateCoinBalance, "twice");
    b.Record(MessageBusType::UpdateCoinBalance, "twice");
    b.t->Destroy(label);
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    MessageBus::Annouce(Message(MessageBusType::RequestUpdateShopItem));  // nobody listens: dropped
    b.t.Frames(2);
    EXPECT_EQ(b.calls, (std::vector<std::string>{"twice", "twice"}));
    EXPECT_TRUE(b.bus->Unsubscribe(MessageBusType::UpdateCoinBalance, twice));
    EXPECT_FALSE(b.bus->Unsubscribe(MessageBusType::UpdateCoinBalance, twice));
    EXPECT_EQ(b.bus->Pending(), 0u);
}

TEST(MessageBus, AnnouncingWithoutABusMakesOne) {
    TestEngine t;
    LogLines log;
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
    EXPECT_TRUE(MessageBus::IsInstanceValid());
    // The bus is made on demand, but this is logged as an error. LogLines has to exist before the
    // call to catch the line.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"check:: [@MessageBus]"}));
}
