// The idle-coin offer: it pays what it shows, once, even when leaving the game in
// between has restarted the idle clock, and a double tap on Claim pays nothing more.
#include "offer_world.h"

#include "engine/core/iso_date.h"
#include "framework/gui/gui_name.h"
#include "offers/daily_collect_coin_popup.h"
#include "offers/event_manager.h"

#include <gtest/gtest.h>

using GFramework::GUI::GUIName;
using offertest::OfferWorld;

namespace {
engine::SystemTime At(const char* iso) { return *engine::ParseIsoDate(iso); }
}  // namespace

TEST(IdleCoinsPopup, PaysTheAmountShownOnceThoughAPauseRestartedTheClock) {
    OfferWorld w;
    w.prefs.SetString("TimeSleeping", engine::FormatIsoDateTime(At("2026-05-31T03:00:00Z")));
    auto* events = w.t->CreateObject("EventManager")->AddComponent<EventManager>();
    events->Init(At("2026-06-01T10:00:00Z"));  // 31 hours away
    ASSERT_TRUE(events->HasSleepingAward());
    w.gui->ShowGUI(GUIName::GUI_DailyCollectCoinHandler);
    w.Settle();
    auto* popup = w.gui->GetGUI<DailyCollectCoinPopup>(GUIName::GUI_DailyCollectCoinHandler);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownCoins(), 155);
    EXPECT_EQ(popup->ShownVideoCoins(), 465);

    // The game is left and comes back while the offer is open.
    w.t->SetPaused(true);
    w.t->SetPaused(false);
    EXPECT_EQ(events->GetCoinSleepingAward(false), 0) << "the clock starts over";
    EXPECT_FALSE(events->HasSleepingAward());

    popup->OnClickClaim();
    popup->OnClickClaim();
    w.Settle();
    EXPECT_EQ(w.Doc().CoinBalance, 155) << "what the offer showed, once";
    ASSERT_TRUE(w.Stored());
    EXPECT_EQ(w.Stored()->CoinBalance, 155) << "on disk at once";
    EXPECT_FALSE(w.Shown(GUIName::GUI_DailyCollectCoinHandler));
    EXPECT_TRUE(w.Shown(GUIName::GUI_CoinCollectSuccessHandler));
    w.t.Frames(200);  // the confirmation closes by itself
    EXPECT_FALSE(w.Shown(GUIName::GUI_CoinCollectSuccessHandler));
    EXPECT_EQ(w.Doc().CoinBalance, 155);
}
