// The start-up sequence of the whole game, headless: the loading bar's rule and
// the repair of a stale saved loadout.
#include "app/game.h"
#include "../support/headless_game.h"
#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include "../support/saved_document_access.h"

namespace {

std::filesystem::path FreshProfile(const char* name) { return testing_support::FreshProfile(std::string("startup_") + name); }

bladefin::GameOptions Headless(const std::filesystem::path& profile) {
    return testing_support::HeadlessGame(profile, 5);
}

}  // namespace

TEST(StartUp, TheBarRisesStepByStepNeverPastItsCapNorBackwards) {
    auto dir = FreshProfile("bar");
    bladefin::Game game(Headless(dir));
    ASSERT_TRUE(game.Boot());
    engine::Log::SetQuiet(true);
    // One frame runs before the service is fetched and its progress is read.
    game.Frame();
    auto service = GameService::Instance();
    float last = 0;
    int distinctCaps = 0;
    // No real cap is negative, so the first one seen counts as a change. Caps of 0.2, 0.2 and 0.5
    // would count as two.
    float lastCap = -1;
    for (int i = 0; i < 60 * 8; ++i) {
        game.Frame();
        // The cap allows for float rounding; the check against falling back has no tolerance, so
        // the bar may stand still but not drop at all.
        EXPECT_LE(service->progress, service->progressMax + 1e-6f);
        EXPECT_GE(service->progress, last);
        last = service->progress;
        if (service->progressMax != lastCap) ++distinctCaps, lastCap = service->progressMax;
    }
    engine::Log::SetQuiet(false);
    EXPECT_EQ(service->progress, 1.0f);
    EXPECT_GE(distinctCaps, 6) << "the cap rises in steps";
    EXPECT_EQ(engine::Faults::Count(), 0);
    std::filesystem::remove_all(dir);
}

TEST(StartUp, AStaleLoadoutIsRepairedAndTheRepairHolds) {
    auto dir = FreshProfile("repair");
    {
        // The block ends the store's life before the game opens the same file.
        engine::PrefStore store(dir.string());
        store.SetString("USER_DATA_PREF",
                        R"({"Level":4,"BladeLevel":3,"FishIdSelected":"removedfish","BladeIdSelected":"steel",)"
                        R"("TrailIdSelected":"","MapIdSelected":"nowhere","CoinBalance":77,"listFishUnlocked":["orca"]})");
        ASSERT_TRUE(store.Flush());
    }
    // The first launch meets the stale document and the second meets what the first one saved, so
    // the same checks passing twice show that the repair was stored and is not undone or repeated
    // differently.
    for (int launch = 0; launch < 2; ++launch) {
        bladefin::Game game(Headless(dir));
        ASSERT_TRUE(game.Boot());
        engine::Log::SetQuiet(true);
        for (int i = 0; i < 60 * 8; ++i) game.Frame();
        engine::Log::SetQuiet(false);
        UserData& doc = EditDocument(*UserDataService::Instance());
        EXPECT_EQ(doc.BladeLevel, 1);
        EXPECT_EQ(doc.FishIdSelected, "shark") << "the default fish";
        EXPECT_EQ(doc.BladeIdSelected, "steel");
        EXPECT_EQ(doc.TrailIdSelected, "bubbles");
        EXPECT_EQ(doc.MapIdSelected, "default") << "the first map of the content";
        EXPECT_EQ(doc.CoinBalance, 77) << "nothing that could be read is lost";
        EXPECT_EQ(doc.Level, 4);
        // The unlocked fish from the file stays, and the default fish that replaced the selection
        // is unlocked along with it.
        EXPECT_NE(std::find(doc.listFishUnlocked.begin(), doc.listFishUnlocked.end(), "orca"), doc.listFishUnlocked.end());
        EXPECT_NE(std::find(doc.listFishUnlocked.begin(), doc.listFishUnlocked.end(), "shark"), doc.listFishUnlocked.end());
        game.Close();
    }
    std::filesystem::remove_all(dir);
}

TEST(StartUp, TheFinalBranchOpensHomeOnlyForAPlayerPastTheTutorialMatches) {
    struct Case {
        bool finished;
        int played;
        bool home;
    } cases[] = {{false, 0, false}, {true, 2, false}, {true, 3, true}, {true, 9, true}};
    // The cases put the border between two and three matches played: with the tutorial finished, 2
    // still leads to a match and 3 opens home. Each case starts from its own fresh profile, so no
    // count carries over.
    for (const Case& c : cases) {
        auto dir = FreshProfile("branch");
        {
            engine::PrefStore store(dir.string());
            // For an unfinished tutorial the key is left out altogether, as on a profile that
            // never wrote it.
            if (c.finished) store.SetInt("IsFinishTutorial", 1);
            store.SetInt("USER_PLAYED_COUNT", c.played);
            ASSERT_TRUE(store.Flush());
        }
        bladefin::Game game(Headless(dir));
        ASSERT_TRUE(game.Boot());
        engine::Log::SetQuiet(true);
        // Long enough for the fixed waits, consent and an app-open ad shown to a
        // player who has played enough.
        for (int i = 0; i < 60 * 20; ++i) game.Frame();
        engine::Log::SetQuiet(false);
        auto gui = GFramework::GUI::GUIManagerBase::instance();
        EXPECT_EQ(gui->IsShowed(GFramework::GUI::GUIName::GUI_ChoseFishHandler), c.home)
            << "finished " << c.finished << ", played " << c.played;
        // Otherwise start-up went straight into the next tutorial match.
        auto* scene = game.GetEngine().ActiveScene();
        // Ties the scene to the opposite of the home case. A null scene counts as not being in the
        // match, so it fails the cases that expect one instead of crashing the test.
        EXPECT_EQ(scene && scene->name == "GamePlay", !c.home);
        std::filesystem::remove_all(dir);
    }
}
