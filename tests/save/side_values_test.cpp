// Values kept beside the saved document: the bool convention, the fish offered,
// the played count cache and the day counters across restarts, with dates in the
// locale-free form and older culture forms still read.
#include "save/date_text.h"
#include "save/player_prefs_helper.h"

#include <gtest/gtest.h>

#include "save_world.h"
#include "../support/saved_document_access.h"

using namespace savetest;

// A bool is kept as an int and reads true when that int is above zero. 2 therefore reads true and
// -1 false, which a plain nonzero test would get wrong.
TEST(PlayerPrefsHelper, BoolsAreIntsReadAsAboveZero) {
    InstalledStore prefs;
    PlayerPrefsHelper::SetInt("two", 2);
    PlayerPrefsHelper::SetInt("minus", -1);
    EXPECT_TRUE(PlayerPrefsHelper::GetBool("two"));
    // The default answers for an absent key and never overrides a stored value: -1 is present, so
    // the result is false although the caller passed true.
    EXPECT_FALSE(PlayerPrefsHelper::GetBool("minus", true));
    EXPECT_TRUE(PlayerPrefsHelper::GetBool("absent", true));
    EXPECT_FALSE(PlayerPrefsHelper::GetBool("absent"));
    PlayerPrefsHelper::SetBool("flag", true);
    EXPECT_EQ(prefs.store.KindOf("flag"), engine::PrefKind::Int);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("flag"), 1);
}

TEST(SideValues, FishOfferedJoinsIdsWithColonsAcrossRestarts) {
    CapturedLog log;
    InstalledStore prefs;
    {
        // The inner scope destroys the first engine and service, so the restart below can learn
        // the list from the store alone.
        GameRun run;
        run.Init();
        EXPECT_TRUE(run.service->FishOffered().empty());
        run.service->AddFishOffer("a");
        EXPECT_EQ(prefs.store.GetString("FISH_OFFERED"), "a");
        run.service->AddFishOffer("b");
        // Neither of these two calls changes the list: "a" is already in it, and an empty id would
        // leave a stray colon in the joined text.
        run.service->AddFishOffer("a");
        run.service->AddFishOffer("");
        EXPECT_EQ(prefs.store.GetString("FISH_OFFERED"), "a:b");
    }
    GameRun restart;
    restart.Init();
    // The service has to read "a:b" back before it appends. Starting from an empty list, this call
    // would replace the stored ids with "c".
    restart.service->AddFishOffer("c");
    EXPECT_EQ(prefs.store.GetString("FISH_OFFERED"), "a:b:c");
    EXPECT_EQ(restart.service->FishOffered().size(), 3u);
}

TEST(SideValues, PlayedCountIsReadOnceARun) {
    CapturedLog log;
    InstalledStore prefs;
    prefs.store.SetInt("USER_PLAYED_COUNT", 4);
    GameRun run;
    EXPECT_EQ(run.service->UserPlayedCount(), 4);
    // Writing to the store behind the service's back shows the cache: the first read kept 4 for
    // the run, so 9 goes unnoticed.
    prefs.store.SetInt("USER_PLAYED_COUNT", 9);
    EXPECT_EQ(run.service->UserPlayedCount(), 4);
    // The overload with an argument is the setter, and it reaches the store at once, replacing the
    // 9.
    run.service->UserPlayedCount(5);
    EXPECT_EQ(prefs.store.GetInt("USER_PLAYED_COUNT"), 5);
}

TEST(SideValues, DayCounterStartsNowThenCountsFromMidnightOfTheStoredDate) {
    CapturedLog log;
    InstalledStore prefs;
    {
        GameRun run(Utc(2024, 3, 10, 15));
        run.Init();
        // With no stored date, the first call takes the current moment as the start, so the
        // counter answers zero and the key is created.
        EXPECT_NEAR(run.service->DayUserPlayed(), 0.0, 1e-9);
        EXPECT_EQ(prefs.store.GetString("DAY_USER_PLAYED"), "2024-03-10");
        // Six hours after the 15:00 start is 6 / 24 = 0.25 day. Counting from midnight would give
        // 21 / 24 = 0.875.
        run.date->now = Utc(2024, 3, 10, 21);
        EXPECT_NEAR(run.service->DayUserPlayed(), 0.25, 1e-9);  // the same run counts from 15:00
    }
    GameRun nextDay(Utc(2024, 3, 11, 12));
    nextDay.Init();
    // The store kept the date without its hour, so a restart counts from 00:00 on 10 March: 36
    // hours to noon on the 11th, or 1.5 days.
    EXPECT_NEAR(nextDay.service->DayUserPlayed(), 1.5, 1e-9);
}

TEST(SideValues, OlderCultureDatesAreReadAndRewrittenInIsoForm) {
    CapturedLog log;
    InstalledStore prefs;
    struct Case {
        const char* stored;
        const char* meaning;
    } cases[] = {
        {"3/10/2024", "2024-03-10"},   // month first: the default English culture
        {"25/03/2024", "2024-03-25"},  // a first number above 12 is the day
        {"10.03.2024", "2024-03-10"},  // dots: day first
        {"10-03-24", "2024-03-10"},
        {"2024/3/10", "2024-03-10"},   // a four-digit first number is the year
        {"2024. 3. 10.", "2024-03-10"},
        {"3/10/2024 12:00:00 AM", "2024-03-10"},
        {"garbage", "2024-03-12"},     // unreadable: today
    };
    for (const Case& c : cases) {
        prefs.store.SetString("DAY_USER_PLAYED", c.stored);
        // A new run per row drops the start date cached by the previous one. The clock stands on
        // 12 March, a date no readable row means, so the fallback to today cannot pass for a
        // successful parse.
        GameRun run(Utc(2024, 3, 12, 6));
        run.Init();
        // The returned count is ignored; the call is made because it reads the stored text and
        // rewrites it in ISO form.
        run.service->DayUserPlayed();
        EXPECT_EQ(prefs.store.GetString("DAY_USER_PLAYED"), c.meaning) << c.stored;
    }
    // 31 can only be the day, and February has no 31st, so the date is refused rather than rolled
    // into March. "1/2" is refused for lack of a third number.
    EXPECT_FALSE(DateText::ParseDate("31/02/2024"));
    EXPECT_FALSE(DateText::ParseDate("1/2"));
}

TEST(SideValues, GatedCountersAnswerZeroAndWriteNothing) {
    CapturedLog log;
    InstalledStore prefs;
    GameRun run;
    run.Init();
    EXPECT_EQ(run.service->DayShowNewbieOffer(), 0.0);
    EXPECT_FALSE(prefs.store.HasKey("DAY_SHOW_NEWBIE_OFFER"));
    EXPECT_EQ(run.service->DayShowSnowBallTutorial(), 0.0);
    EXPECT_FALSE(prefs.store.HasKey("DAY_SHOW_SNOWBALL"));

    // Opening the gate in the document is enough: the next call starts the counter and creates its
    // key.
    EditDocument(*run.service).isShowOfferNewbie = true;
    run.service->DayShowNewbieOffer();
    EXPECT_TRUE(prefs.store.HasKey("DAY_SHOW_NEWBIE_OFFER"));
}

TEST(SideValues, SnowballResetLastsOnlyForTheRun) {
    CapturedLog log;
    InstalledStore prefs;
    // This flag lies in the preference store, not in the document, and has to be set before the
    // snowball counter will count.
    prefs.store.SetInt("IsFinishTutorialSnowBall", 1);
    prefs.store.SetString("DAY_SHOW_SNOWBALL", "2024-03-01");
    {
        GameRun run(Utc(2024, 3, 11));
        run.Init();
        EXPECT_NEAR(run.service->DayShowSnowBallTutorial(), 10.0, 1e-9);
        // The reset moves the start to now in memory and leaves the stored 1 March alone, which is
        // why the restart answers 10 days again.
        run.service->ResetDaySnowBall();
        EXPECT_NEAR(run.service->DayShowSnowBallTutorial(), 0.0, 1e-9);
        EXPECT_EQ(prefs.store.GetString("DAY_SHOW_SNOWBALL"), "2024-03-01");
    }
    GameRun restart(Utc(2024, 3, 11));
    restart.Init();
    EXPECT_NEAR(restart.service->DayShowSnowBallTutorial(), 10.0, 1e-9);
}

TEST(SideValues, DailyCoinDateIsWrittenOnceWithItsTime) {
    CapturedLog log;
    InstalledStore prefs;
    GameRun run(Utc(2024, 3, 10, 15));
    run.Init();
    EXPECT_FALSE(run.service->DayGetDailyCoin());
    EditDocument(*run.service).isGetDailyCoin = true;
    auto day = run.service->DayGetDailyCoin();
    ASSERT_TRUE(day);
    // The clock reads 15:00, but the answer is cut to midnight. The stored text still spells out
    // the time, unlike the date-only text of the day counters.
    EXPECT_EQ(*day, Utc(2024, 3, 10));
    EXPECT_EQ(prefs.store.GetString("DAY_GET_DAILY_COIN"), "2024-03-10T00:00:00Z");
    EXPECT_TRUE(run.service->userData->isSetDailyCoinTime);
}
