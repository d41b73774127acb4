// The local store: the setting or the player decides, and every purchase ends.
#include "platform/store.h"

#include "service_rig.h"

#include <gtest/gtest.h>

using namespace testing_platform;
using platform::PurchaseOutcome;
using platform::PurchaseReply;

namespace {

// Starts the services with a store of two products and leaves it initialized, so a test can
// purchase at once.
struct StoreRig : ServiceRig {
    platform::Store* store;
    Replies<PurchaseReply> replies{*this};
    explicit StoreRig(platform::Settings settings) {
        // Long enough for the sheet to outlast the 30 frames a test waits, and shorter than the
        // limit of 5 passed to RunUntil. It replaces whatever the caller set, in this copy of the
        // settings.
        settings.sheetTimeoutSeconds = 3;
        store = &Start(settings).Store();
        Replies<bool> ready(*this);
        store->Initialize({{"com.velmor.diamondsmall", "Diamonds", "$0.99", 0.99, "USD", true},
                           {"com.velmor.noads", "No ads", "$2.99", 2.99, "USD", false}},
                          ready.Callback<bool>());
        // The ready reply comes in a later frame, and its recorder is local to this constructor,
        // so the frame has to run before the constructor ends.
        Frame();
    }
};

}  // namespace

TEST(LocalStore, EveryPurchaseEndsInALaterFrame) {
    // None means that no sheet is expected, because the setting or an error decides alone. Away
    // means that a sheet opens and nobody answers it.
    enum class Player { None, Buy, Cancel, Away };
    struct Case {
        std::string store;
        bool network;
        std::string product;
        Player player;
        PurchaseOutcome outcome;
        std::string error;
    };
    const std::string gem = "com.velmor.diamondsmall";
    std::vector<Case> cases = {
        {"accept", true, gem, Player::None, PurchaseOutcome::Purchased, ""},
        {"decline", true, gem, Player::None, PurchaseOutcome::Cancelled, "UserCancelled"},
        {"ask", true, gem, Player::Buy, PurchaseOutcome::Purchased, ""},
        {"ask", true, gem, Player::Cancel, PurchaseOutcome::Cancelled, "UserCancelled"},
        {"ask", true, gem, Player::Away, PurchaseOutcome::Cancelled, "TimeOut"},
        {"accept", false, gem, Player::None, PurchaseOutcome::Failed, "NotReachable"},
        {"accept", true, "com.velmor.unknown", Player::None, PurchaseOutcome::Failed, "UnknownProduct"},
    };
    engine::Log::SetQuiet(true);
    for (auto& c : cases) {
        // Each case gets its own rig, so neither a sheet nor a running purchase carries over to
        // the next; this name tells which case failed.
        std::string name = c.store + " " + c.product + (c.network ? "" : " offline");
        platform::Settings settings;
        settings.store = c.store;
        settings.network = c.network;
        StoreRig rig(settings);
        ASSERT_TRUE(rig.store->IsInitialized());
        std::uint64_t asked = rig.FrameCount();
        rig.store->Purchase(c.product, rig.replies.Callback<const PurchaseReply&>());
        EXPECT_EQ(rig.replies.Count(), 0u) << name;
        // A sheet opens within the call itself, but only when the store setting is "ask"; the
        // offline and unknown product cases also fail without one.
        auto sheet = rig.store->Sheet();
        EXPECT_EQ(sheet.has_value(), c.player != Player::None) << name;
        if (sheet) {
            EXPECT_EQ(sheet->product.price, "$0.99");
            rig.Frames(30);
            EXPECT_EQ(rig.replies.Count(), 0u) << "the sheet waits for the player: " << name;
            EXPECT_TRUE(rig.store->PurchaseInProgress());
            if (c.player != Player::Away) rig.store->AnswerSheet(c.player == Player::Buy);
        }
        ASSERT_TRUE(rig.RunUntil([&] { return rig.replies.Count() > 0; }, 5)) << name;
        // Three further frames give a wrong second reply the chance to show up before the count is
        // checked to be exactly 1.
        rig.Frames(3);
        ASSERT_EQ(rig.replies.Count(), 1u) << name;
        // The reply must carry a later frame number than the one in which the purchase was asked
        // for.
        EXPECT_GT(rig.replies.frames[0], asked) << name;
        const PurchaseReply& r = rig.replies.Last();
        EXPECT_EQ(r.outcome, c.outcome) << name;
        EXPECT_EQ(r.error, c.error) << name;
        EXPECT_EQ(r.productId, c.product) << name;
        // A transaction id is present exactly when the outcome is Purchased; cancelled and failed
        // replies leave it empty.
        EXPECT_EQ(r.transactionId.empty(), c.outcome != PurchaseOutcome::Purchased) << name;
        EXPECT_FALSE(rig.store->PurchaseInProgress()) << name;
        EXPECT_FALSE(rig.store->Sheet()) << name;
    }
    engine::Log::SetQuiet(false);
}

// A purchase made while another sheet is open gets its own reply, Busy, and leaves the open sheet
// alone. That reply arrives first, although its purchase was asked for second.
TEST(LocalStore, ASecondPurchaseWhileOneRunsIsBusyAndRestoreFindsNone) {
    platform::Settings settings;
    StoreRig rig(settings);
    rig.store->Purchase("com.velmor.noads", rig.replies.Callback<const PurchaseReply&>());
    engine::Log::SetQuiet(true);
    rig.store->Purchase("com.velmor.diamondsmall", rig.replies.Callback<const PurchaseReply&>());
    engine::Log::SetQuiet(false);
    rig.Frame();
    ASSERT_EQ(rig.replies.Count(), 1u);
    EXPECT_EQ(rig.replies.Last().error, "Busy");
    // Still the first product, so the refused purchase did not replace the sheet.
    EXPECT_EQ(rig.store->Sheet()->product.id, "com.velmor.noads");
    // Answering closes the sheet at once, while the reply waits for the next frame.
    rig.store->AnswerSheet(true);
    EXPECT_FALSE(rig.store->Sheet());
    rig.Frame();
    EXPECT_EQ(rig.replies.Last().outcome, PurchaseOutcome::Purchased);
    EXPECT_EQ(rig.replies.Last().productId, "com.velmor.noads");

    // Starts at -1 because 0 is a real answer here; that tells "not answered yet" from "nothing to
    // restore".
    int restored = -1;
    engine::Tracked owner;
    rig.store->Restore({&owner, [&](const std::vector<std::string>& ids) { restored = static_cast<int>(ids.size()); }});
    EXPECT_EQ(restored, -1);
    rig.Frame();
    // Zero even though a purchase of the noads product has just succeeded.
    EXPECT_EQ(restored, 0);
}
