// The idle-coin clock: due after an hour away, once per launch, measured in world time.
#include "../framework/test_engine.h"

#include "data/game_config_manager.h"
#include "engine/core/iso_date.h"
#include "engine/storage/pref_store.h"
#include "offers/event_manager.h"
#include "save/player_prefs_helper.h"

#include <gtest/gtest.h>

namespace {
// Dereferences the parse result unchecked, so it must only be given well-formed ISO dates.
engine::SystemTime At(const char* iso) { return *engine::ParseIsoDate(iso); }
}  // namespace

TEST(EventManager, TheAwardIsDueAfterAnHourAwayAndOnlyOncePerLaunch) {
    engine::PrefStore store;
    PlayerPrefsHelper::Install(&store);
    // The rows pin the rate and its limits: 59 minutes earn nothing, 61 minutes earn 5, seven
    // hours earn 7 * 5 = 35, and fifty hours earn 200 rather than 250, so the award is capped. The
    // video triples each amount.
    struct Case {
        const char* left;
        const char* now;
        bool due;
        int coins, withVideo;
    } cases[] = {
        {"2026-06-01T08:00:00Z", "2026-06-01T08:59:00Z", false, 0, 0},
        {"2026-06-01T08:00:00Z", "2026-06-01T09:01:00Z", true, 5, 15},
        {"2026-06-01T08:00:00Z", "2026-06-01T15:00:00Z", true, 35, 105},
        {"2026-06-01T08:00:00Z", "2026-06-03T10:00:00Z", true, 200, 600},
    };
    for (const Case& c : cases) {
        // A new engine and manager stand for a new launch; only the store outlives the loop body,
        // and its leaving time is overwritten for each row.
        testing_support::TestEngine t;
        t->CreateObject("GameConfigManager")->AddComponent<GameConfigManager>();
        store.SetString("TimeSleeping", engine::FormatIsoDateTime(At(c.left)));
        auto* events = t->CreateObject("EventManager")->AddComponent<EventManager>();
        t.Frames(1);
        EXPECT_FALSE(events->HasSleepingAward()) << "no world time yet";
        events->Init(At(c.now));
        EXPECT_EQ(events->HasSleepingAward(), c.due) << c.now;
        EXPECT_EQ(events->GetCoinSleepingAward(false), c.coins) << c.now;
        EXPECT_EQ(events->GetCoinSleepingAward(true), c.withVideo) << c.now;
        t->SetPaused(true);  // leaving the game takes the award and restarts it
        EXPECT_FALSE(events->HasSleepingAward());
        // The pause stores the current world time as the new leaving time, so the same hours
        // cannot be paid again.
        EXPECT_EQ(store.GetString("TimeSleeping", ""), engine::FormatIsoDateTime(At(c.now)));
    }
    // The store is a local, so the helper must let go of it before it is destroyed.
    PlayerPrefsHelper::Install(nullptr);
}

TEST(EventManager, AFirstLaunchStartsFromZeroAndTheClockFollowsRealTime) {
    engine::PrefStore store;
    PlayerPrefsHelper::Install(&store);
    testing_support::TestEngine t;
    auto* events = t->CreateObject("EventManager")->AddComponent<EventManager>();
    events->Init(At("2026-06-01T08:00:00Z"));
    EXPECT_FALSE(events->HasSleepingAward());
    // 120 frames of 0.25 s make 30 s; the checks below allow one second either way.
    t.Frames(120, 0.25);  // half a minute of real time
    EXPECT_GE(*events->curDateTime, At("2026-06-01T08:00:29Z"));
    EXPECT_LE(*events->curDateTime, At("2026-06-01T08:00:31Z"));
    EXPECT_FALSE(store.HasKey("TimeSleeping")) << "nothing written before the game is left";
    PlayerPrefsHelper::Install(nullptr);
}
