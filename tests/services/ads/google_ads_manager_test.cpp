// Consent and app-open ads: the start-up routines end in every setting, and the
// app-open show follows its capping and gating rules.
#include "../services_world.h"

#include "platform/ad_network.h"
#include "platform/consent.h"

#include <gtest/gtest.h>

using servicestest::QuickAds;
using servicestest::World;

namespace {

bool Running(World& w, engine::RoutineHandle h) { return w.engine->Routines().IsRunning(h.id); }

// Settings with app-open ads on; caping is the least number of seconds between two shows.
GoogleAdsConfig OpenAds(int caping = 30) {
    GoogleAdsConfig c;
    c.EnableOpenAds = true;
    c.OpenAdsCapingTime = caping;
    return c;
}

// Checks the format as well, because another kind of full-screen ad can also be the current card.
bool AppOpenShowing() {
    auto card = platform::Services::Current().Ads().CurrentCard();
    return card && card->format == platform::AdFormat::AppOpen;
}

}  // namespace

TEST(GoogleAdsManager, TheConsentRoutineEndsInEverySetting) {
    enum class Player { Agrees, Declines, Away };
    struct Case {
        const char* name;
        std::string consent;
        bool network;
        Player player;
        // How long the form stays up unanswered. 300 keeps it out of the way, 3 makes the form
        // close first, and 100000 leaves the routine's own limit, kConsentFormWait, as the only
        // way out.
        double sheetTimeout;
        double endsWithin;
        // Declining also gives true: a player who has answered either way may be sent ad requests,
        // while an unanswered form or a missing network leaves them off.
        bool canRequest;
    };
    const Case cases[] = {
        {"not required", "notRequired", true, Player::Away, 300, 0.2, true},
        {"required, agreed", "required", true, Player::Agrees, 300, 1.2, true},
        {"required, declined", "required", true, Player::Declines, 300, 1.2, true},
        {"no network", "required", false, Player::Away, 300, 0.2, false},
        {"the form closes by itself", "required", true, Player::Away, 3, 3.5, false},
        {"nobody ever answers", "required", true, Player::Away, 100000, GoogleAdsManager::kConsentFormWait + 1, false},
    };
    for (const Case& k : cases) {
        platform::Settings s = QuickAds();
        s.consent = k.consent;
        s.network = k.network;
        s.sheetTimeoutSeconds = k.sheetTimeout;
        World w(s);
        auto routine = w.google->Start(&GoogleAdsManager::IConsentInformation);
        auto& consent = platform::Services::Current().Consent();
        // Stops when the form is up or the routine is over, whichever comes first. The result is
        // not checked, since the next wait decides whether the routine ends.
        w.RunUntil([&] { return consent.FormShowing() || !Running(w, routine); }, 1);
        if (consent.FormShowing() && k.player != Player::Away) {
            w.Seconds(1);
            consent.AnswerForm(k.player == Player::Agrees);
        }
        // The limit counts from here, after the form has opened and been answered, not from the
        // start of the routine.
        EXPECT_TRUE(w.RunUntil([&] { return !Running(w, routine); }, k.endsWithin)) << k.name;
        EXPECT_EQ(w.google->canRequestAd, k.canRequest) << k.name;
    }
}

TEST(GoogleAdsManager, AppOpenAdsKeepTheirCappingTimeAndGates) {
    World w;
    w.remote.AdsFirstShow = 2;
    w.users->UserPlayedCount(2);
    w.google->Init(OpenAds(30));
    ASSERT_TRUE(w.RunUntil([&] { return w.google->IsAppOpenAdAvailable(); }, 2));

    EXPECT_TRUE(w.google->ShowAppOpenAd());
    // The card has to be seen before its absence means anything; waiting only for no card would
    // pass before the ad had opened.
    ASSERT_TRUE(w.RunUntil([] { return AppOpenShowing(); }, 1));
    ASSERT_TRUE(w.RunUntil([] { return !AppOpenShowing(); }, 3));
    ASSERT_TRUE(w.RunUntil([&] { return w.google->IsAppOpenAdAvailable(); }, 2)) << "a new one loads after the close";

    // Measured from the last show: 20 s later it is refused, at 31 s it shows.
    w.Seconds(20 - 2.6);
    EXPECT_FALSE(w.google->ShowAppOpenAd());
    // Now about 31 seconds since the show, so capping no longer refuses. From here one gate at a
    // time is closed and then opened again, and each refusal has a single cause.
    w.Seconds(11);
    w.users->UserPlayedCount(1);
    EXPECT_FALSE(w.google->ShowAppOpenAd()) << "fewer matches than the first-show count";
    w.users->UserPlayedCount(2);
    w.NoAds(true);
    EXPECT_FALSE(w.google->ShowAppOpenAd()) << "a no-ads buyer bought during the run";
    w.NoAds(false);
    w.ads->AdsShowing = true;
    EXPECT_FALSE(w.google->ShowAppOpenAd()) << "another full-screen ad is on screen";
    w.ads->AdsShowing = false;
    // Moving the date ages the loaded ad without running the engine, and moving it back makes the
    // same ad fresh again.
    w.date->now += GoogleAdsManager::APPOPEN_TIMEOUT;
    EXPECT_FALSE(w.google->ShowAppOpenAd()) << "a loaded ad older than four hours is not shown";
    w.date->now -= GoogleAdsManager::APPOPEN_TIMEOUT;
    // This also shows that the refused calls neither used up the ad nor restarted the capping
    // time.
    EXPECT_TRUE(w.google->ShowAppOpenAd());
}

TEST(GoogleAdsManager, ReturningToTheGameShowsAnAppOpenAdOnlyWhenNoOtherAdWasUp) {
    World w;
    w.remote.AdsFirstShow = 0;
    // No capping time and a first-show count of 0 leave the other ad's flag as the only thing that
    // can hold the ad back.
    w.google->Init(OpenAds(0));
    ASSERT_TRUE(w.RunUntil([&] { return w.google->IsAppOpenAdAvailable(); }, 2));

    w.ads->AdsShowing = true;
    w.engine->SetPaused(true);
    w.Frames(2);
    w.engine->SetPaused(false);
    // Cleared before any frame runs after the return. The ad still stays away, so what counts is
    // the flag at the moment of the return.
    w.ads->AdsShowing = false;
    w.Frames(3);
    EXPECT_FALSE(AppOpenShowing()) << "the return was noted while a full-screen ad was up";

    w.engine->SetPaused(true);
    w.Frames(2);
    w.engine->SetPaused(false);
    EXPECT_TRUE(w.RunUntil([] { return AppOpenShowing(); }, 0.5));
}

TEST(GoogleAdsManager, TheStartUpAppOpenRoutineEndsWithOrWithoutAnAd) {
    struct Case {
        const char* name;
        std::string fill;
        bool network;
        // The second case may use the whole load wait; without a network the routine must give up
        // almost at once.
        double endsWithin;
        bool shown;
    };
    const Case cases[] = {
        {"no network", "fill", false, 0.05, false},
        {"nothing loads", "none", true, GoogleAdsManager::kAppOpenLoadWait + 0.2, false},
        {"an ad shows, then the player returns", "fill", true, 3.5, true},
    };
    for (const Case& k : cases) {
        World w(QuickAds(k.fill));
        w.services->SetReachable(k.network);
        w.remote.AdsFirstShow = 0;
        w.google->Init(OpenAds());
        bool shown = false;
        auto routine = w.google->Start(&GoogleAdsManager::IShowAppOpenAd);
        EXPECT_TRUE(w.RunUntil([&] {
            // Remembers a card seen at any step, because the routine ends only after the ad has
            // closed and a look afterwards would find nothing.
            shown = shown || AppOpenShowing();
            return !Running(w, routine);
        }, k.endsWithin)) << k.name;
        EXPECT_EQ(shown, k.shown) << k.name;
        EXPECT_FALSE(AppOpenShowing()) << k.name << ": it ends after the close";
    }
}
