// House ads: the real event order, the pause and suspension of the game during a
// full-screen card, and the "ads" setting's outcomes.
#include "platform/ad_network.h"

#include "engine/core/component.h"
#include "service_rig.h"

#include <gtest/gtest.h>

using namespace testing_platform;
using platform::AdError;
using platform::AdFormat;
using platform::AdInfo;
using platform::AdNetwork;

namespace {

// Shows what game code feels during a card: updates must stand still while the game is suspended,
// and pauses must end as one true followed by one false.
class PauseProbe : public engine::Component {
public:
    std::vector<bool> pauses;
    int updates = 0;
    void Update() override { ++updates; }
    void OnPause(bool paused) override { pauses.push_back(paused); }
};

// Every event of every format, written down in order as "format:event[:error]".
struct AdLog {
    // Every callback is registered under this owner and captures the log's address, so an AdLog
    // must not be copied or moved once built.
    engine::Tracked owner;
    std::vector<std::string> lines;
    std::vector<AdInfo> infos;
    std::vector<std::uint64_t> frames;
    AdLog(ServiceRig& rig, AdNetwork& ads) {
        // The cast relies on the formats being numbered from 0 without gaps.
        for (int f = 0; f < platform::kAdFormatCount; ++f) {
            auto& on = ads.On(static_cast<AdFormat>(f));
            Watch(rig, on.loaded, "loaded");
            Watch(rig, on.displayed, "displayed");
            Watch(rig, on.impression, "impression");
            Watch(rig, on.clicked, "clicked");
            Watch(rig, on.revenuePaid, "revenue");
            Watch(rig, on.rewardReceived, "reward");
            Watch(rig, on.hidden, "hidden");
            WatchError(rig, on.loadFailed, "loadFailed");
            WatchError(rig, on.displayFailed, "displayFailed");
        }
    }
    void Watch(ServiceRig& rig, engine::Event<const AdInfo&>& e, std::string name) {
        e.Add(&owner, [this, &rig, name](const AdInfo& info) { Note(rig, info, name); });
    }
    // Adds the error's name to the event, giving lines such as "interstitial:loadFailed:NoFill".
    void WatchError(ServiceRig& rig, engine::Event<const AdInfo&, AdError>& e, std::string name) {
        e.Add(&owner, [this, &rig, name](const AdInfo& info, AdError error) {
            Note(rig, info, name + ":" + platform::AdErrorName(error));
        });
    }
    // The three lists grow together and are cleared together, so infos[2] and frames[2] belong to
    // lines[2].
    void Note(ServiceRig& rig, const AdInfo& info, const std::string& name) {
        lines.push_back(std::string(platform::AdFormatName(info.format)) + ":" + name);
        infos.push_back(info);
        frames.push_back(rig.FrameCount());
    }
    void Clear() {
        lines.clear();
        infos.clear();
        frames.clear();
    }
};

// Fixes the load time, card length, revenue and country, so tests can count in frames and expect
// exact values; a test's own settings matter only for the other fields, such as ads and network.
struct AdsRig : ServiceRig {
    PauseProbe* probe;
    AdNetwork* ads;
    std::unique_ptr<AdLog> log;
    explicit AdsRig(platform::Settings settings = {}) {
        settings.adLoadSeconds = 0.5;
        settings.adShowSeconds = 2;
        settings.adRevenue = 0.25;
        settings.country = "VN";
        probe = engine->CreateObject("probe")->AddComponent<PauseProbe>();
        ads = &Start(settings).Ads();
        // Made last because it needs the ad service that Start provides, but before any test can
        // call Load, so no event is missed. Holding it by pointer keeps its address fixed for the
        // callbacks.
        log = std::make_unique<AdLog>(*this, *ads);
    }
    bool Saw(const std::string& line) const {
        return std::find(log->lines.begin(), log->lines.end(), line) != log->lines.end();
    }
    // A line already in the log satisfies this, so clear the log before waiting for the same event
    // a second time.
    bool RunUntilSeen(const std::string& line, double seconds = 10) {
        return RunUntil([&] { return Saw(line); }, seconds);
    }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(HouseAds, ARewardedCardPausesTheGameAndRunsTheWholeTimeline) {
    AdsRig rig;
    rig.Frames(2);
    rig.ads->Load(AdFormat::Rewarded, "video");
    EXPECT_TRUE(rig.log->lines.empty());
    EXPECT_FALSE(rig.ads->IsReady(AdFormat::Rewarded, "video"));
    rig.Frames(20);  // 0.33 s: still loading
    EXPECT_TRUE(rig.log->lines.empty());
    ASSERT_TRUE(rig.RunUntilSeen("rewarded:loaded"));
    EXPECT_TRUE(rig.ads->IsReady(AdFormat::Rewarded, "video"));

    rig.log->Clear();
    // Game time and the update count are taken just before Show, to be compared while the card is
    // up and again after it closes.
    double gameTime = rig.engine->Time().time;
    int updates = rig.probe->updates;
    rig.ads->Show(AdFormat::Rewarded, "video", "Revive");
    EXPECT_TRUE(rig.log->lines.empty());
    EXPECT_FALSE(rig.ads->IsReady(AdFormat::Rewarded, "video"));  // showing consumes it
    // One frame must bring all three events, in this order, as well as the pause and the
    // suspension.
    rig.Frame();
    EXPECT_EQ(rig.log->lines, (Lines{"rewarded:displayed", "rewarded:impression", "rewarded:revenue"}));
    // Index 2 is the revenue line, since the log was cleared before Show.
    EXPECT_EQ(rig.log->infos[2].revenue, 0.25);
    EXPECT_EQ(rig.log->infos[2].placement, "Revive");
    EXPECT_EQ(rig.log->infos[2].countryCode, "VN");
    EXPECT_TRUE(rig.engine->Paused());
    EXPECT_TRUE(rig.engine->Suspended());
    EXPECT_EQ(rig.probe->pauses, (std::vector<bool>{true}));

    auto card = rig.ads->CurrentCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->format, AdFormat::Rewarded);
    EXPECT_EQ(card->seconds, 2);
    // Sixty frames are one second, leaving 1.0 of the card's 2. The card counts on while game time
    // is frozen; the tolerance of 0.05 s is three frames.
    rig.Frames(60);
    card = rig.ads->CurrentCard();
    ASSERT_TRUE(card);
    EXPECT_NEAR(card->remaining, 1.0, 0.05);
    EXPECT_EQ(rig.engine->Time().time, gameTime);  // game time stood still
    EXPECT_EQ(rig.probe->updates, updates);

    // About one second is left, so two are enough. The reward must come before hidden, and only
    // because the card ran to its end.
    ASSERT_TRUE(rig.RunUntilSeen("rewarded:hidden", 2));
    EXPECT_EQ(rig.log->lines, (Lines{"rewarded:displayed", "rewarded:impression", "rewarded:revenue",
                                     "rewarded:reward", "rewarded:hidden"}));
    EXPECT_FALSE(rig.ads->CurrentCard());
    EXPECT_FALSE(rig.engine->Paused());
    EXPECT_FALSE(rig.engine->Suspended());
    EXPECT_EQ(rig.probe->pauses, (std::vector<bool>{true, false}));
    rig.Frames(2);
    EXPECT_GT(rig.engine->Time().time, gameTime);
    EXPECT_GT(rig.probe->updates, updates);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(HouseAds, ClosingARewardedCardEarlyGivesHiddenAloneAndAClickIsReported) {
    AdsRig rig;
    rig.ads->Load(AdFormat::Rewarded, "video");
    ASSERT_TRUE(rig.RunUntilSeen("rewarded:loaded"));
    rig.ads->Show(AdFormat::Rewarded, "video", "Timeout");
    rig.Frames(10);
    // Drops displayed, impression and revenue, so that only what the click and the close cause is
    // compared.
    rig.log->Clear();
    rig.ads->ClickCard();
    rig.ads->CloseCard();
    EXPECT_TRUE(rig.log->lines.empty());
    rig.Frame();
    EXPECT_EQ(rig.log->lines, (Lines{"rewarded:clicked", "rewarded:hidden"}));
    EXPECT_FALSE(rig.engine->Suspended());
    // 200 frames are about 3.3 s, past the 2 s the card would have lasted, so a late reward or a
    // second hidden would show up here.
    rig.Frames(200);  // the card's own end never comes
    EXPECT_EQ(rig.log->lines.size(), 2u);
}

TEST(HouseAds, TheSettingAndTheNetworkDecideLoadsAndShows) {
    struct Case {
        std::string ads;
        bool network;
        Lines expect;
    };
    // Show is called whatever the load gave. A failed load therefore adds NotReady, while "fail"
    // loads well and breaks only at display. The last case shows that a missing network wins over
    // "fill".
    std::vector<Case> cases = {
        {"fill", true, {"interstitial:loaded", "interstitial:displayed", "interstitial:impression",
                        "interstitial:revenue", "interstitial:hidden"}},
        {"none", true, {"interstitial:loadFailed:NoFill", "interstitial:displayFailed:NotReady"}},
        {"fail", true, {"interstitial:loaded", "interstitial:displayFailed:DisplayFailed"}},
        {"fill", false, {"interstitial:loadFailed:NoNetwork", "interstitial:displayFailed:NotReady"}},
    };
    for (auto& c : cases) {
        platform::Settings settings;
        settings.ads = c.ads;
        settings.network = c.network;
        AdsRig rig(settings);
        rig.ads->Load(AdFormat::Interstitial, "full");
        ASSERT_TRUE(rig.RunUntil([&] { return !rig.log->lines.empty(); })) << c.ads;
        rig.ads->Show(AdFormat::Interstitial, "full", "");
        bool suspended = false;
        rig.RunUntil([&] {
            // Gathered while the frames run, because by the time the loop ends the card is gone
            // and the game is no longer suspended.
            suspended = suspended || rig.engine->Suspended();
            // The wait for the load left at least one line, so back() has something to read.
            return rig.Saw("interstitial:hidden") || rig.log->lines.back().find("displayFailed") != std::string::npos;
        });
        rig.Frames(10);
        EXPECT_EQ(rig.log->lines, c.expect) << c.ads << (c.network ? "" : " offline");
        // Only the filled case has five lines, and only a card that was really displayed may
        // suspend the game.
        EXPECT_EQ(suspended, c.expect.size() == 5) << c.ads;
        EXPECT_FALSE(rig.engine->Suspended());
        // Either the game was never paused, or it was paused once and resumed once.
        EXPECT_TRUE(rig.probe->pauses.size() == 0 || rig.probe->pauses == (std::vector<bool>{true, false}));
    }
}

TEST(HouseAds, ASecondFullScreenShowIsRefusedWhileACardIsUp) {
    AdsRig rig;
    rig.ads->Load(AdFormat::Interstitial, "a");
    rig.ads->Load(AdFormat::AppOpen, "b");
    // Counts the lines instead of naming them, since the order in which the two loads finish
    // doesn't matter here.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.log->lines.size() == 2; }));
    rig.log->Clear();
    rig.ads->Show(AdFormat::Interstitial, "a", "");
    // Asked in the same frame, before the first card has been displayed: accepting the first Show
    // is already enough to refuse this one.
    rig.ads->Show(AdFormat::AppOpen, "b", "");
    rig.Frame();
    EXPECT_TRUE(rig.Saw("appOpen:displayFailed:AlreadyShowing"));
    EXPECT_TRUE(rig.Saw("interstitial:displayed"));
    ASSERT_TRUE(rig.RunUntilSeen("interstitial:hidden", 3));
    // The refused show must not add a pause or a resume of its own.
    EXPECT_EQ(rig.probe->pauses, (std::vector<bool>{true, false}));
}

TEST(HouseAds, BannersNativeBlocksAndTheAudioIcon) {
    AdsRig rig;
    rig.ads->CreateBanner("bottom", {platform::BannerPosition::Bottom, 320, true});
    ASSERT_EQ(rig.ads->Banners().size(), 1u);
    EXPECT_FALSE(rig.ads->Banners()[0].visible);
    // The test never calls Load for the banner: creating it starts the load.
    ASSERT_TRUE(rig.RunUntilSeen("banner:loaded"));
    EXPECT_FALSE(rig.Saw("banner:displayed"));  // created hidden
    rig.ads->SetBannerVisible("bottom", true);
    rig.Frame();
    EXPECT_TRUE(rig.Saw("banner:revenue"));
    rig.log->Clear();
    // Hiding and showing again without a new load must not report, or pay for, the same ad twice.
    rig.ads->SetBannerVisible("bottom", false);
    rig.ads->SetBannerVisible("bottom", true);
    rig.Frames(3);
    EXPECT_TRUE(rig.log->lines.empty());  // one impression per load
    EXPECT_FALSE(rig.engine->Suspended());
    rig.ads->DestroyBanner("bottom");
    EXPECT_TRUE(rig.ads->Banners().empty());

    rig.ads->Load(AdFormat::Native, "home");
    EXPECT_FALSE(rig.ads->Native("home"));
    ASSERT_TRUE(rig.RunUntilSeen("native:loaded"));
    auto native = rig.ads->Native("home");
    ASSERT_TRUE(native);
    rig.ads->Load(AdFormat::Native, "home");  // a refresh keeps the old ad until the new one
    EXPECT_TRUE(rig.ads->Native("home"));
    // Without this the first native:loaded would still be in the log and end the wait before the
    // refresh arrived.
    rig.log->Clear();
    ASSERT_TRUE(rig.RunUntilSeen("native:loaded"));
    // A refresh must bring a different tip from the one shown before it.
    EXPECT_NE(rig.ads->Native("home")->tipIndex, native->tipIndex);

    rig.ads->Load(AdFormat::AudioIcon, "icon");
    ASSERT_TRUE(rig.RunUntilSeen("audioIcon:loaded"));
    rig.ads->ShowAudioIcon("icon", {100, 200, 120, 120}, 60);
    rig.Frame();
    ASSERT_TRUE(rig.ads->AudioIcon());
    EXPECT_TRUE(rig.Saw("audioIcon:displayed"));
    rig.ads->PauseAudioIcon(true);
    double left = rig.ads->AudioIcon()->remaining;
    // Two seconds of frames, during which a running icon would have lost two seconds.
    rig.Frames(120);
    EXPECT_EQ(rig.ads->AudioIcon()->remaining, left);  // paused, it waits
    rig.ads->PauseAudioIcon(false);
    // Once resumed, the icon has just its remaining time plus 0.1 s, six frames of slack, to end.
    ASSERT_TRUE(rig.RunUntilSeen("audioIcon:hidden", left + 0.1));
    EXPECT_FALSE(rig.ads->AudioIcon());
    // Unlike a full-screen card, the icon leaves the game running.
    EXPECT_FALSE(rig.engine->Suspended());
}
