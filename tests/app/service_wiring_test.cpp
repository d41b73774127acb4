// The whole game, headless, with the links it installs itself when it boots: buying
// No Ads hides the home screen's bottom banner in the same frame as the purchase,
// and the analytics of a pack purchase and of a road level reach the profile's
// analytics.jsonl.
#include "app/game.h"
#include "../support/headless_game.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"
#include "platform/ad_network.h"
#include "platform/services.h"
#include "progression/progression_map_manager.h"
#include "save/user_data_service.h"
#include "../support/saved_document_access.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

struct HomeGame {
    fs::path profile = testing_support::FreshProfile("service_wiring");
    std::unique_ptr<bladefin::Game> game;

    // A player past the tutorial (a journey's stored document), on a profile whose
    // store accepts and whose ads fill.
    explicit HomeGame(const std::string& journey) {
        engine::Faults::Reset();
        fs::copy_file(fs::path(BLADEFIN_SOURCE_DIR) / "tests/journeys" / (journey + ".profile") / "prefs.json", profile / "prefs.json");
        std::ofstream(profile / "settings.json") << R"({"network": true, "ads": "fill", "store": "accept"})";
        game = std::make_unique<bladefin::Game>(testing_support::HeadlessGame(profile, 11));
        EXPECT_TRUE(game->Boot());
    }
    ~HomeGame() {
        game.reset();
        EXPECT_EQ(engine::Faults::Count(), 0);
        fs::remove_all(profile);
    }
    template <class F> bool FramesUntil(F&& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) game->Frame();
        return done();
    }
    bool BannerShown() {
        for (const platform::BannerView& b : platform::Services::Current().Ads().Banners())
            if (b.visible) return true;
        return false;
    }
    // "OUTLET name" of every line of the analytics file.
    std::vector<std::string> Analytics() {
        std::vector<std::string> out;
        std::ifstream in(profile / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object()) out.push_back(j.value("outlet", "") + " " + j.value("name", ""));
        }
        return out;
    }
    bool Logged(const std::string& line) {
        auto all = Analytics();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
};

}  // namespace

TEST(ServiceWiring, NoAdsHidesTheBannerAtOnceAndAPackPurchaseIsReported) {
    HomeGame g("shop_loop");
    auto gui = [] { return GUIManagerBase::instance(); };
    ASSERT_TRUE(g.FramesUntil([&] { return gui() && gui()->IsShowed(GUIName::GUI_ChoseFishHandler); }, 60 * 30));
    ASSERT_TRUE(g.FramesUntil([&] { return g.BannerShown(); }, 60 * 10)) << "the home screen shows the bottom banner";
    ASSERT_TRUE(IAPManager::Instance()->isInited);

    bool bought = false, bannerAtPurchase = true;
    auto iap = IAPManager::Instance();
    iap->BuyProductID(
        "com.velmor.noads", IAPManager::Success(iap.Get(), [&](const std::string&) {
            bought = true;
            bannerAtPurchase = g.BannerShown();
        }),
        IAPManager::Failure(iap.Get(), [](const std::string& id, const std::string& why) { ADD_FAILURE() << id << ": " << why; }));
    ASSERT_TRUE(g.FramesUntil([&] { return bought; }, 60 * 5));
    EXPECT_FALSE(bannerAtPurchase) << "the banner goes in the purchase's own frame, not at the next screen";
    EXPECT_TRUE(UserDataService::Instance()->userData->IsNoAds);
    g.game->Frame();

    for (const char* line : {"FIREBASE buy_pack_noads", "APPSFLYER buy_pack_noads", "FIREBASE paid_user_7days",
                             "FIREBASE af_purchase", "APPSFLYER af_purchase", "FIREBASE remove_ad_d0"})
        EXPECT_TRUE(g.Logged(line)) << line << " is not in analytics.jsonl";
}

TEST(ServiceWiring, ARoadLevelIsReported) {
    HomeGame g("offline_loop");  // the road stands on a fish, a level that is reported in full
    auto gui = [] { return GUIManagerBase::instance(); };
    ASSERT_TRUE(g.FramesUntil([&] { return gui() && gui()->IsShowed(GUIName::GUI_ChoseFishHandler); }, 60 * 30));
    UserData& user = EditDocument(*UserDataService::Instance());
    const int level = user.CurrentIndexProgression + 1;
    // The node filled, as the match's heads fill it, then passed, as the result screen's bar does.
    user.LastFragmentProgression = user.CurrentFragmentProgression;
    user.CurrentFragmentProgression = user.TargetFragmentProgression;
    auto road = ProgressionMapManager::Instance();
    road->RefreshProgressStatus(false, true);
    road->RefreshProgressStatus(true, true);
    g.game->Frame();

    const std::string n = std::to_string(level);
    for (const std::string& line : std::vector<std::string>{"FIREBASE progress_level_up", "APPSFLYER new_level_" + n, "FIREBASE pass_level_" + n,
                                    "FIREBASE d0_level_" + n})
        EXPECT_TRUE(g.Logged(line)) << line << " is not in analytics.jsonl";
}
