// The whole game with its house ads: the spinner while a video loads, the card
// drawn over everything while the game stands still, its close button under a
// player's finger, the common warning after a failed video, and the analytics
// lines in the profile.
#include "../../support/headless_game.h"
#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "platform/ad_network.h"
#include "platform/services.h"
#include "services/ads/ad_overlay.h"
#include "services/ads/ads_manager.h"
#include "services/ads/house_ad_card.h"
#include "app/views/message_popup.h"
#include "services/analytics/analytic_service.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// A booted game with a profile directory of its own. The constructor writes the settings, boots,
// runs past the loading view and starts the ads; the destructor takes it down in reverse.
struct Played {
    std::filesystem::path dir;
    std::unique_ptr<bladefin::Game> game;

    explicit Played(const std::string& settings, const std::string& prefs = "") {
        static int n = 0;
        // The process id separates test programs and the counter separates the games within one,
        // so no test reads another's preferences or analytics.
        dir = std::filesystem::temp_directory_path() / ("bladefin_overlay_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the game boots and reads it.
        std::ofstream(dir / "settings.json") << settings;
        if (!prefs.empty()) std::ofstream(dir / "prefs.json") << prefs;
        bladefin::GameOptions o = testing_support::HeadlessGame(dir);
        game = std::make_unique<bladefin::Game>(o);
        engine::Log::SetQuiet(true);
        EXPECT_TRUE(game->Boot());
        Seconds(8);  // start-up and its loading view
        AnalyticService::Instance()->IsInitAppFlyerSuccess(true);
        AdsManager::Instance()->Init();
        Seconds(0.5);
    }
    ~Played() {
        // The game goes before its directory is removed, so nothing of it is still using the
        // files.
        game.reset();
        engine::Log::SetQuiet(false);
        std::filesystem::remove_all(dir);
    }
    // Counts 60 frames to the second and does not wait on the clock: Seconds(0.5) runs 30 frames.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) game->Frame();
    }
    // Asks before each frame, so a condition already true costs none, and once more at the end, so
    // one met by the last frame still counts.
    template <class F> bool Until(F&& done, double s) {
        for (int i = 0; i < static_cast<int>(s * 60) && !done(); ++i) game->Frame();
        return done();
    }
    // Press and release get a frame each, so the engine sees the finger go down and then come up,
    // as with a real tap.
    void Tap(engine::Object& control) {
        glm::vec2 at = control.GetComponent<engine::RectTransform>()->WindowCenter();
        auto& input = game->GetEngine().Input();
        input.Press(0, at);
        game->Frame();
        input.Release(0);
        game->Frame();
    }
    // Null unless the card is on screen: a view that exists but is hidden counts as no card, so
    // tests can use this for both opening and closing.
    HouseAdCard* Card() {
        auto* overlay = game->GetEngine().FindComponent<AdOverlay>();
        engine::Object* view = overlay ? overlay->CardView() : nullptr;
        return view && view->ActiveInHierarchy() ? view->GetComponent<HouseAdCard>() : nullptr;
    }
    bool Shown(int view) { return GUIManagerBase::instance()->IsShowed(view); }
    // Reads the whole file anew on each call and gives one string per matching line, in file
    // order: the outlet, a space and the parameters as JSON. An event without parameters reads
    // "FIREBASE null".
    std::vector<std::string> Lines(const std::string& name) {
        std::vector<std::string> outlets;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line);
            if (j["name"] == name) outlets.push_back(j["outlet"].get<std::string>() + " " + j["params"].dump());
        }
        return outlets;
    }
};

}  // namespace

TEST(HouseAdCard, ShowsOverEverythingWhileTheGameStandsStillAndClosesUnderTheFinger) {
    Played p(R"({"adShowSeconds": 6})");
    int rewards = 0;
    engine::Tracked owner;
    // `ok` adds 1 only when the reward is granted, so a refusal and a callback that never came
    // both leave 0.
    AdsManager::Instance()->ShowRewardVideoAds("Revive", {&owner, [&](bool ok, const std::string&) { rewards += ok; }});
    EXPECT_TRUE(p.Shown(GUIName::GUI_LoadingAdsHandler)) << "the spinner covers the wait";
    ASSERT_TRUE(p.Until([&] { return p.Card() != nullptr; }, 1));
    p.Seconds(1);
    HouseAdCard* card = p.Card();
    EXPECT_TRUE(p.game->GetEngine().Suspended());
    auto tip = platform::Services::Current().Ads().CurrentCard()->tipIndex;
    // The tip index may grow past the eight texts and wraps around: index 10 shows ID_AD_TIP_2.
    EXPECT_EQ(card->Tip->Key(), "ID_AD_TIP_" + std::to_string(tip % 8));
    EXPECT_FALSE(card->Tip->Text().empty());
    // One second of the six has passed, which leaves five on the countdown.
    EXPECT_EQ(card->Countdown->Text(), "Reward in 5s");

    // The engine is suspended at this point, so the tap also shows that the card's button still
    // answers while the game stands still.
    p.Tap(*card->CloseButton);
    EXPECT_TRUE(p.Until([&] { return p.Card() == nullptr; }, 0.5)) << "the card closes under the finger";
    p.Seconds(0.5);
    EXPECT_FALSE(p.game->GetEngine().Suspended());
    EXPECT_EQ(rewards, 0) << "closed early, no reward";
    EXPECT_FALSE(p.Shown(GUIName::GUI_LoadingAdsHandler));
    EXPECT_EQ(engine::Faults::Count(), 0);

    // Both outlets get the event, Firebase first; the order is part of the check because Lines
    // keeps that of the file.
    EXPECT_EQ(p.Lines("af_rewarded_logicgame"),
              (std::vector<std::string>{"FIREBASE null", "APPSFLYER {\"test\":\"test\"}"}));
    // The source is the text given to ShowRewardVideoAds above.
    EXPECT_EQ(p.Lines("videoads_show"), (std::vector<std::string>{"FIREBASE {\"reward_source\":\"Revive\"}"}));
}

TEST(HouseAdCard, AFailedVideoShowsTheCommonWarning) {
    Played p(R"({"network": false})");
    engine::Tracked owner;
    std::string reason;
    AdsManager::Instance()->ShowRewardVideoAds("Timeout", {&owner, [&](bool ok, const std::string& why) {
                                                   reason = why;
                                                   // The warning is raised by the caller's own
                                                   // callback, so the popup below shows that the
                                                   // failure was reported back.
                                                   if (!ok) AdsManager::ShowNoAdWarning();
                                               }});
    p.Seconds(1);
    EXPECT_EQ(reason, "NotReachable");
    ASSERT_TRUE(p.Shown(GUIName::GUI_MessagePopupHandler));
    EXPECT_FALSE(p.Shown(GUIName::GUI_LoadingAdsHandler));
    auto* popup = GUIManagerBase::instance()->GetGUI<MessagePopup>(GUIName::GUI_MessagePopupHandler);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title->Key(), "ID_GUI_COMMON_WARNING_TITLE");
    EXPECT_EQ(popup->Message->Key(), "ID_GUI_COMMON_NOAD_MESSAGE");
}

TEST(AudioIcon, StandsInTheHomeScreensOwnPlaceClearOfEveryButton) {
    // A returning player on the home screen; the icon was started where the match's
    // head-up display keeps it, over the home screen's Fish and Blade tiles.
    Played p("{}", R"({"IsFinishTutorial": 1, "USER_PLAYED_COUNT": 5})");
    ASSERT_TRUE(p.Until([&] { return p.Shown(GUIName::GUI_ChoseFishHandler); }, 20));
    p.Seconds(1);
    platform::AdNetwork& ads = platform::Services::Current().Ads();
    // The icon is loaded first and given half a second before it is shown; the wait below then
    // gives it up to one second to appear.
    ads.Load(platform::AdFormat::AudioIcon, "icon");
    p.Seconds(0.5);
    ads.ShowAudioIcon("icon", {60, 320, 80, 80}, 60);
    ASSERT_TRUE(p.Until([&] { return ads.AudioIcon().has_value(); }, 1));
    p.Seconds(0.2);

    auto* overlay = p.game->GetEngine().FindComponent<AdOverlay>();
    ASSERT_TRUE(overlay && overlay->SlotsView());
    engine::Object* icon = overlay->SlotsView()->FindDeep("AudioIcon");
    ASSERT_TRUE(icon && icon->ActiveInHierarchy());
    engine::Rect at = icon->GetComponent<engine::RectTransform>()->WindowBounds();
    // An empty rectangle would overlap nothing and pass every check below, so the icon must have a
    // real width first.
    EXPECT_GT(at.Size().x, 20);
    int buttons = 0;
    for (engine::Button* button : p.game->GetEngine().FindComponents<engine::Button>()) {
        // Hidden or disabled buttons cannot be tapped, so an icon over one of them does no harm.
        if (!button->GetObject().ActiveInHierarchy() || !button->IsInteractable()) continue;
        auto* rect = button->GetObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        ++buttons;
        engine::Rect b = rect->WindowBounds();
        // Two rectangles overlap when they do so on both axes. The comparisons are strict, so
        // touching edges are allowed: an icon ending at x = 140 is clear of a button starting at
        // 140.
        bool overlaps = at.min.x < b.max.x && b.min.x < at.max.x && at.min.y < b.max.y && b.min.y < at.max.y;
        EXPECT_FALSE(overlaps) << "the icon lies over " << button->GetObject().name;
    }
    // Guards against an empty pass: had the screen shown no buttons, the loop would have checked
    // nothing.
    EXPECT_GT(buttons, 5);
    EXPECT_EQ(engine::Faults::Count(), 0);
}
