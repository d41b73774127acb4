// The ad facade as its callers see it: the interstitial gate and cooldown, the
// no-ads purchase, the event order of both full-screen kinds, and how failures
// reach the caller.
#include "../services_world.h"

#include "platform/ad_network.h"
#include "platform/services.h"

#include <gtest/gtest.h>

using servicestest::QuickAds;
using servicestest::World;

namespace {

// Records what a caller of the facade sees, in order.
struct Caller {
    // Passed as the owner with each callback below, so the subscriptions and answers are tied to
    // this object.
    engine::Tracked owner;
    std::vector<std::string> seen;
    World* w;

    // Both subscriptions are made here, so a Caller records only events raised after it is built.
    // The lambdas capture this, so a Caller has to stay where it was constructed; a moved or
    // copied one would leave them writing to the old object.
    explicit Caller(World& world) : w(&world) {
        w->ads->OnShowAdsCallback.Add(&owner, [this] { seen.push_back("show"); });
        w->ads->OnFinishAdsCallback.Add(&owner, [this] { seen.push_back("finish"); });
    }
    AdsManager::InterstitialDone Interstitial() {
        // The tag carries the outcome, so one comparison of seen checks the order and the result
        // together.
        return {&owner, [this](bool ok) { seen.push_back(ok ? "done:true" : "done:false"); }};
    }
    // Records "reward:", the outcome, a colon and the reason. A success with an empty reason
    // therefore reads "reward:true:", with the colon still at the end.
    AdsManager::RewardedDone Rewarded() {
        return {&owner, [this](bool ok, const std::string& why) { seen.push_back("reward:" + std::string(ok ? "true" : "false") + ":" + why); }};
    }
};

// Asks the current platform services, so a World has to be alive while this is called.
bool CardShowing() { return platform::Services::Current().Ads().CurrentCard().has_value(); }

}  // namespace

TEST(AdsManager, TheGateWaitsForTheFirstShowMatchCountAndTheCooldown) {
    World w;
    w.remote.AdsInterval = 20;
    w.remote.AdsFirstShow = 2;
    w.users->UserPlayedCount(1);
    // 100 is far beyond the interval of 20, so the count of one match against a first show of 2 is
    // the only thing left to refuse the ad.
    w.ads->CooldownIntervalAds = 100;
    EXPECT_FALSE(w.ads->CanShowInterstitial()) << "the first match's result never shows one";
    w.users->UserPlayedCount(2);
    EXPECT_TRUE(w.ads->CanShowInterstitial());

    // The cooldown counts upwards from its last reset. With StartCount off, 25 seconds pass, more
    // than the interval of 20, and it still reads 0.
    w.ads->CooldownIntervalAds = 0;
    w.Seconds(25);
    EXPECT_EQ(w.ads->CooldownIntervalAds, 0) << "the clock stands still while StartCount is off";
    w.ads->StartCount = true;
    // 19 counted seconds fall short of the interval of 20; two more make 21 and open the gate.
    w.Seconds(19);
    EXPECT_FALSE(w.ads->CanShowInterstitial());
    w.Seconds(2);
    EXPECT_TRUE(w.ads->CanShowInterstitial());
    EXPECT_NEAR(w.ads->CooldownIntervalAds, 21, 0.05);
}

TEST(AdsManager, AnInterstitialPausesTheGameAndReportsInOrder) {
    World w;
    w.StartAds();
    Caller c(w);
    // A second of counting puts the cooldown well above 0.1, so the last check can tell a restart
    // from a value that was low all along.
    w.ads->StartCount = true;
    w.Seconds(1);
    w.ads->ShowInterstitialAds("", c.Interstitial());
    // Checked before any time runs: the request itself is counted, not the ad that later opens.
    EXPECT_EQ(w.ads->countAds, 1);
    ASSERT_TRUE(w.RunUntil([] { return CardShowing(); }, 1));
    EXPECT_TRUE(w.ads->AdsShowing);
    EXPECT_TRUE(w.engine->Suspended()) << "a full-screen ad holds the game still";
    // Stopping at the first "finish" matters twice: the whole list can be compared, and the
    // cooldown, whose clock is still on, has had no time to grow again.
    ASSERT_TRUE(w.RunUntil([&] { return !c.seen.empty() && c.seen.back() == "finish"; }, 5));
    EXPECT_EQ(c.seen, (std::vector<std::string>{"show", "show", "done:true", "finish"}))
        << "the request, the open, the caller's answer, then the close";
    EXPECT_FALSE(w.ads->AdsShowing);
    EXPECT_FALSE(w.engine->Suspended());
    EXPECT_LT(w.ads->CooldownIntervalAds, 0.1f) << "a shown interstitial restarts the cooldown";
}

TEST(AdsManager, ANoAdsBuyerSkipsInterstitialsAndBannersButStillGetsVideos) {
    World w;
    w.StartAds();
    w.NoAds(true);
    Caller c(w);
    // A non-zero start shows that the skipped request also resets the cooldown, although no ad was
    // shown or counted.
    w.ads->CooldownIntervalAds = 50;
    w.ads->ShowInterstitialAds("minigame1", c.Interstitial());
    EXPECT_EQ(c.seen, (std::vector<std::string>{"done:true"})) << "answered at once";
    EXPECT_EQ(w.ads->countAds, 0);
    EXPECT_EQ(w.ads->CooldownIntervalAds, 0);

    // Both banner kinds are asked for, and the half second gives a load time to arrive, so a
    // banner that ignored the purchase would be visible by the check.
    w.ads->ShowBannerAds();
    w.ads->LoadBannerAdsGamePlay(true);
    w.Seconds(0.5);
    for (auto& b : platform::Services::Current().Ads().Banners()) EXPECT_FALSE(b.visible) << b.unit;

    w.ads->ShowRewardVideoAds("Revive", c.Rewarded());
    // Four entries are the skipped interstitial's answer plus three from the video. A video raises
    // "show" once here, where an interstitial raises it at the request and again at the open.
    ASSERT_TRUE(w.RunUntil([&] { return c.seen.size() >= 4; }, 5));
    EXPECT_EQ(c.seen, (std::vector<std::string>{"done:true", "show", "reward:true:", "finish"}));
}

TEST(AdsManager, EveryWayAVideoCanFailReachesTheCallerOnceWithItsReason) {
    struct Case {
        const char* name;
        std::string fill;
        bool network;
        std::string reason;
        // Seconds allowed for the answer. The request that nothing fills needs the most, 5.2,
        // because it ends only when the wait for an ad times out.
        double within;
        // What AdsShowing still reads six seconds after the answer was due.
        bool leftShowing;
    };
    const Case cases[] = {
        {"no network", "fill", false, "NotReachable", 0.1, false},
        {"nothing fills", "none", true, "TimeOut", 5.2, false},
        {"the show fails", "fail", true, "DisplayFailed", 0.5, true},
    };
    for (const Case& k : cases) {
        World w(QuickAds(k.fill));
        // Set before the ads start, so the very first loads already meet the missing network.
        w.services->SetReachable(k.network);
        w.StartAds();
        Caller c(w);
        w.ads->ShowRewardVideoAds("Double_Prize", c.Rewarded());
        w.Seconds(k.within);
        // The show and finish entries differ between the cases, so only the answers are picked out
        // and compared.
        std::vector<std::string> answers;
        for (auto& s : c.seen)
            if (s.rfind("reward:", 0) == 0) answers.push_back(s);
        EXPECT_EQ(answers, (std::vector<std::string>{"reward:false:" + k.reason})) << k.name;
        // Six more seconds outlast the longest wait of 5.2, so a timeout still running after
        // another failure would turn up as a second answer.
        w.Seconds(6);
        EXPECT_EQ(std::count_if(c.seen.begin(), c.seen.end(), [](auto& s) { return s.rfind("reward:", 0) == 0; }), 1)
            << k.name << ": answered once";
        // A display failure closes nothing, so the facade still counts the video as showing.
        EXPECT_EQ(w.ads->AdsShowing, k.leftShowing) << k.name;
        // The placement is recorded for failed requests too, even when there is no network.
        EXPECT_EQ(w.analytics->CurrentPlacement, "Double_Prize");
    }
}

TEST(AdsManager, AnInterstitialThatFailsKeepsTheCooldownAndAnswersFalse) {
    World w(QuickAds("fail"));
    w.StartAds();
    Caller c(w);
    // This test leaves StartCount alone, so the cooldown can be compared exactly: only a reset
    // would move it from 30.
    w.ads->CooldownIntervalAds = 30;
    w.ads->ShowInterstitialAds("", c.Interstitial());
    // Either answer ends the wait, so a wrong outcome shows up in the comparison below and not as
    // a timeout.
    ASSERT_TRUE(w.RunUntil([&] { return !c.seen.empty() && c.seen.back().rfind("done", 0) == 0; }, 3));
    EXPECT_EQ(c.seen, (std::vector<std::string>{"show", "show", "done:false"})) << "no close follows a failure";
    EXPECT_EQ(w.ads->CooldownIntervalAds, 30) << "the next gated caller may try again at once";
    EXPECT_TRUE(w.ads->AdsShowing) << "the failure came after the ad had opened";
}

TEST(AdsManager, AVideoClosedEarlyPaysNothingAndTheNextRequestAloneIsAnswered) {
    World w;
    w.StartAds();
    // Show and finish are shared events, so the second caller also hears those of the first one's
    // video. Only the "reward:" entries belong to one caller, which is why the later checks count
    // nothing else.
    Caller first(w), second(w);
    w.ads->ShowRewardVideoAds("Revive", first.Rewarded());
    ASSERT_TRUE(w.RunUntil([] { return CardShowing(); }, 1));
    // Closes the card before the video has earned its reward; the half second after it lets the
    // close reach the facade.
    platform::Services::Current().Ads().CloseCard();
    w.Seconds(0.5);
    EXPECT_EQ(first.seen, (std::vector<std::string>{"show", "finish"})) << "closed early: no answer at all";
    EXPECT_FALSE(w.ads->AdsShowing);

    w.ads->ShowRewardVideoAds("Revive", second.Rewarded());
    // Long enough for the second video to play to its end and pay. The first request got no
    // answer, so this reward is the moment at which it could wrongly be paid as well.
    w.Seconds(4);
    auto rewards = [](const Caller& c) {
        return std::count_if(c.seen.begin(), c.seen.end(), [](auto& s) { return s.rfind("reward:", 0) == 0; });
    };
    EXPECT_EQ(rewards(first), 0);
    EXPECT_EQ(rewards(second), 1) << "the left-over request does not pay a second time";
}

TEST(AdsManager, BannersShareOneFlagAndRepeatedCallsChangeNothing) {
    World w;
    w.StartAds();
    auto& network = platform::Services::Current().Ads();
    // Lists the units on screen at the time of the call, so it can be asked again after each step.
    auto visible = [&] {
        std::vector<std::string> out;
        for (auto& b : network.Banners())
            if (b.visible) out.push_back(b.unit);
        return out;
    };
    const auto& settings = platform::Services::Current().Settings();
    w.ads->ShowBannerAds();
    w.ads->ShowBannerAds();
    EXPECT_EQ(visible(), (std::vector<std::string>{settings.adBannerUnit}));
    w.ads->HideBannerAds();
    w.ads->HideBannerAds();
    EXPECT_TRUE(visible().empty());

    // The gameplay banner sets the flag first, so the plain ShowBannerAds after it returns without
    // bringing up its own unit.
    w.ads->LoadBannerAdsGamePlay(true);
    w.ads->ShowBannerAdsGamePlay();
    w.ads->ShowBannerAds();
    EXPECT_EQ(visible(), (std::vector<std::string>{settings.adBannerUnitWithoutAdaptive}))
        << "the shared flag is already set";
    w.ads->HideBannerAdsGamePlay(true);
    EXPECT_TRUE(visible().empty());
    EXPECT_FALSE(w.wrapper->isBannerShowing);
    // Works again only because hiding the gameplay banner cleared the shared flag; had it stayed
    // set, this call would do nothing.
    w.ads->ShowBannerAds();
    EXPECT_EQ(visible(), (std::vector<std::string>{settings.adBannerUnit}));
}

TEST(AdsMAXHelper, FailedLoadsRetryAfterAGrowingDelayThatASuccessResets) {
    World w;
    // The network is gone before the start, so the first load fails and the retry delays can be
    // measured from it.
    w.services->SetReachable(false);
    std::vector<double> failures;
    engine::Tracked owner;
    auto& network = platform::Services::Current().Ads();
    network.On(platform::AdFormat::Rewarded).loadFailed.Add(&owner, [&](const platform::AdInfo&, platform::AdError) {
        failures.push_back(w.engine->Time().time);
    });
    w.StartAds();
    // Counted from the first failure, the next ones fall at about 2, 6 and 14 seconds; the extra
    // half second lets the fourth arrive.
    w.Seconds(2 + 4 + 8 + 0.5);
    ASSERT_GE(failures.size(), 4u);
    EXPECT_NEAR(failures[1] - failures[0], 2, 0.05);
    EXPECT_NEAR(failures[2] - failures[1], 4, 0.05);
    EXPECT_NEAR(failures[3] - failures[2], 8, 0.05);

    w.services->SetReachable(true);
    // The attempt count returns to 0 only when a load succeeds. Twenty seconds leave room for one
    // more doubling of the delay, to 16.
    ASSERT_TRUE(w.RunUntil([&] { return w.wrapper->rewardedRetryAttempt == 0; }, 20)) << "the next retry loads";
    // A shown video asks for the next one; that load fails, and waits 2 s again.
    w.ads->ShowRewardVideoAds("Revive", {});
    ASSERT_TRUE(w.RunUntil([] { return platform::Services::Current().Ads().CurrentCard().has_value(); }, 1));
    // Cut while the video is on screen, so the video itself can finish but the load that follows
    // it fails.
    w.services->SetReachable(false);
    failures.clear();
    // About 2.5 seconds for the video to end and its follow-up load to fail, then 2.2 for one
    // retry. Had the count not been reset, the gap would be far longer than 2 seconds.
    w.Seconds(2.5 + 2.2);
    ASSERT_GE(failures.size(), 2u);
    EXPECT_NEAR(failures[1] - failures[0], 2, 0.05);
}

TEST(AdsManager, TheDemoVideoAnswersThePendingRewardedCallerAfterASecond) {
    for (bool success : {true, false}) {
        World w;
        Caller caller(w);
        // Run as a routine on the facade without starting the ads. At 0.9 seconds nothing has been
        // answered, at 1.1 the caller has its outcome, and the reason is empty even for a failure.
        w.ads->Start(&AdsManager::DemoVideoAdsEditor, success, caller.Rewarded());
        w.Seconds(0.9);
        EXPECT_TRUE(caller.seen.empty());
        w.Seconds(0.2);
        EXPECT_EQ(caller.seen, std::vector<std::string>{std::string("reward:") + (success ? "true" : "false") + ":"});
        EXPECT_FALSE(w.ads->AdsShowing) << "no ad network was involved";
    }
}
