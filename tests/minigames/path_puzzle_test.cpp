// The path puzzle played on the real game: the first outcome of a level stands
// (no tap moves the fish after a loss, a dead end or the boss), a blade upgrade
// rebuilds the blade on the same fish, a level naming a node it does not hold is
// reported and Skip still leads to the reward, and the shell's popups grant once.
#include "app/game.h"
#include "../support/headless_game.h"
#include "../support/saved_document_access.h"
#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/world/camera_2d.h"
#include "engine/storage/pref_store.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "minigames/game1/level_controler.h"
#include "minigames/game1/mini_game1_controler.h"
#include "minigames/game1/point_base.h"
#include "minigames/game1/ui_mini_game1.h"
#include "minigames/offer_mini_game_reward.h"
#include "minigames/offer_retry_mini_game.h"
#include "save/user_data_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// Boots a headless game on its own profile folder, walks it to the asked mini-game level and then
// moves it only by stepping frames, so all waits are counted in frames and not in real time. The
// helpers look the live objects up on each call. Check booted first and Level() next: At and Tap
// dereference the level and the named node without a test for null.
struct PuzzleWorld {
    // A returning player whose road has reached the level; Play starts it.
    PuzzleWorld(const std::string& name, int level) : dir(testing_support::FreshProfile("puzzle_" + name)) {
        // The saved values and the settings file have to be on disk before the game is constructed
        // and booted. The explicit Flush is needed because this store stays alive until the
        // constructor ends, long after Boot.
        engine::PrefStore store(dir.string());
        store.SetInt("USER_PLAYED_COUNT", 1);
        store.SetInt("IsFinishTutorial", 1);
        store.SetInt("IsFinishMinigame1Tutorial", 1);
        store.Flush();
        std::FILE* f = std::fopen((dir / "settings.json").c_str(), "w");
        // Ads are set to fill because the claim and the retry popup's skip both wait for a video
        // before they give their result.
        std::fputs("{\"network\": true, \"ads\": \"fill\"}", f);
        std::fclose(f);
        game = std::make_unique<bladefin::Game>(testing_support::HeadlessGame(dir, 5));
        // Kept as a member because a constructor returns nothing and gtest's ASSERT macros cannot
        // be used in one. After a failed boot the setup stops here, and each test asserts the flag
        // before touching anything else.
        booted = game->Boot();
        // Quiet mode lasts until the destructor. Errors are still counted under it, which the
        // missing-node test relies on.
        engine::Log::SetQuiet(true);
        if (!booted) return;
        Seconds(8);
        auto users = UserDataService::Instance();
        std::string id = "Minigame1_" + std::to_string(level);
        // The document must name the game and its level before PlayMiniGame runs. For level 4 the
        // id is "Minigame1_4" and the saved level is 4.
        EditDocument(*users).CurMiniGame = id;
        EditDocument(*users).CurrMiniGameLevel = level;
        users->PassProgressMinigame(id);
        GameService::Instance()->PlayMiniGame(id);
        // Waits at most 360 frames, six seconds at 60 a second. If no level turns up the loop just
        // ends, and the test's own assertion on Level() reports it.
        for (int i = 0; i < 60 * 6 && !Level(); ++i) game->Frame();
        Seconds(2.2);
    }
    // Logging is switched back on for the tests that follow. The folder goes last, once the game
    // that was given it is closed and destroyed.
    ~PuzzleWorld() {
        engine::Log::SetQuiet(false);
        game->Close();
        game.reset();
        std::filesystem::remove_all(dir);
    }
    // One second is 60 frames. The int is compared with a double, so a started frame counts as a
    // whole one: 0.1 gives 6 frames, and 0.01 (0.6 of a frame) still gives one.
    void Seconds(double s) {
        for (int i = 0; i < s * 60; ++i) game->Frame();
    }
    MiniGame1Controler* Control() { return engine::Engine::Current().FindComponent<MiniGame1Controler>(); }
    // Null while there is no controller, for example before the mini game's scene is up, so it can
    // serve as a loop condition.
    LevelControler* Level() {
        MiniGame1Controler* c = Control();
        return c ? c->ActiveLevel() : nullptr;
    }
    // Drops the depth, since TapWorld takes a flat world point.
    glm::vec2 At(const std::string& node) {
        glm::vec3 p = Level()->Node(node)->WorldPosition();
        return {p.x, p.y};
    }
    // Taps a node and lets the swim and the fight play out.
    bool Tap(const std::string& node, double settle = 4.5) {
        // The answer is taken at the moment of the tap, before the wait. It says that the tap was
        // accepted, not that the fight was won: a tap on a stronger guard also returns true.
        bool taken = Level()->TapWorld(At(node));
        Seconds(settle);
        return taken;
    }
    bool Shown(int view) { return GUIManagerBase::instance() && GUIManagerBase::instance()->IsShowed(view); }
    const UserData& Doc() { return *UserDataService::Instance()->userData; }
    // Counts entries instead of testing for presence, so a reward or completion stored twice shows
    // up as 2.
    int Count(const std::vector<std::string>& list, const std::string& id) {
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }

    std::filesystem::path dir;
    std::unique_ptr<bladefin::Game> game;
    bool booted = false;
};

}  // namespace

// The fish starts with 5 and B's guard has 9, so the fight is lost and the guard ends with 9 + 5 =
// 14.
TEST(PathPuzzle, AfterALostFightNoTapMovesTheFishAndOnlyTheRetryPopupOpens) {
    PuzzleWorld w("lost", 1);
    ASSERT_TRUE(w.booted);
    ASSERT_TRUE(w.Level());
    EXPECT_EQ(w.Level()->playerScore, 5);
    EXPECT_TRUE(w.Tap("B")) << "9 against 5";
    EXPECT_EQ(w.Level()->Result(), LevelControler::Outcome::Lost);
    EXPECT_EQ(w.Level()->Node("B")->GetComponent<PointBase>()->defendScore, 14) << "the guard takes the loser's score";
    // The fish stands on B, whose next node is D: the tap that used to come back
    // after a loss must not take it on.
    EXPECT_FALSE(w.Level()->TapWorld(w.At("D")));
    // Long enough for the retry popup to open, and also for a wrongly accepted move to D to show
    // in curNote below.
    w.Seconds(6);
    EXPECT_EQ(w.Level()->curNote->name, "B");
    EXPECT_FALSE(w.Level()->_canClick);
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferRetryMiniGameHandler));
    EXPECT_FALSE(w.Shown(GUIName::GUI_OfferMiniGameRewardHandler));
    EXPECT_EQ(w.Count(w.Doc().listMiniGameComplete, "Minigame1_1"), 0);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

// Winning the fight is not enough: the score rises from 20 to 20 + 10 = 30, yet the outcome is a
// loss because B has no next node.
TEST(PathPuzzle, AWonDeadEndLoses) {
    PuzzleWorld w("deadend", 4);
    ASSERT_TRUE(w.booted);
    ASSERT_TRUE(w.Level());
    EXPECT_EQ(w.Level()->playerScore, 20);
    EXPECT_TRUE(w.Tap("B")) << "10 against 20, on a stone that leads nowhere";
    EXPECT_EQ(w.Level()->playerScore, 30);
    EXPECT_EQ(w.Level()->Result(), LevelControler::Outcome::Lost);
    EXPECT_FALSE(w.Level()->TapWorld(w.At("A")));
    w.Seconds(6);
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferRetryMiniGameHandler));
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(PathPuzzle, TheBossWinCompletesOnceAndLeavesTapsOff) {
    // The scores along the path matter: 5 at the start, 8 after A and 14 after C, which beats the
    // boss's 12. With the 8 from A alone the fish would still be below it.
    PuzzleWorld w("boss", 1);
    ASSERT_TRUE(w.booted);
    ASSERT_TRUE(w.Level());
    // Taps during the swim and the fight are not taken.
    EXPECT_TRUE(w.Level()->TapWorld(w.At("A")));
    // No frame runs between the two taps, so TapWorld itself has to close tapping when it accepts
    // one; a flag set on the next update would come too late.
    EXPECT_FALSE(w.Level()->TapWorld(w.At("A")));
    w.Seconds(1.5);
    EXPECT_FALSE(w.Level()->TapWorld(w.At("C"))) << "mid-fight";
    w.Seconds(3);
    EXPECT_EQ(w.Level()->playerScore, 8);
    // A refused tap has nothing to play out, so a short wait is enough.
    EXPECT_FALSE(w.Tap("A", 0.1)) << "its own stone";
    EXPECT_TRUE(w.Tap("C"));
    EXPECT_EQ(w.Level()->playerScore, 14);
    EXPECT_EQ(w.Doc().CoinBalance % 10, 0);
    EXPECT_TRUE(w.Tap("Boss", 3.2)) << "12 against 14";
    EXPECT_EQ(w.Level()->Result(), LevelControler::Outcome::Won);
    EXPECT_FALSE(w.Level()->TapWorld(w.At("Out")));
    EXPECT_EQ(w.Count(w.Doc().listMiniGameComplete, "Minigame1_1"), 1);
    // The win panel, then (past the ad clock) an interstitial, then the reward.
    for (int i = 0; i < 60 * 20 && !w.Shown(GUIName::GUI_OfferMiniGameRewardHandler); ++i) w.game->Frame();
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferMiniGameRewardHandler));
    // Gives a late retry popup or a second completion time to appear before the checks are
    // repeated.
    w.Seconds(3);
    EXPECT_FALSE(w.Shown(GUIName::GUI_OfferRetryMiniGameHandler));
    EXPECT_FALSE(w.Level()->_canClick);
    EXPECT_EQ(w.Count(w.Doc().listMiniGameComplete, "Minigame1_1"), 1);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(PathPuzzle, ABladeUpgradeKeepsTheFishAndChangesTheBlade) {
    PuzzleWorld w("blade", 4);
    ASSERT_TRUE(w.booted);
    MiniGame1Controler* c = w.Control();
    ASSERT_TRUE(c && c->fishGo && c->bladeGo);
    // The address is kept so that the next check can tell the same object from a rebuilt one with
    // the same name.
    engine::Object* fish = c->fishGo.Get();
    EXPECT_EQ(fish->name, "shark");
    EXPECT_EQ(c->bladeGo->name, "steel");
    c->ChangeFish("shark", "steel");
    EXPECT_EQ(c->fishGo.Get(), fish) << "nothing changes: nothing rebuilt";
    // The order gives the final number: A lifts the score from 20 to 35, then U doubles it to 70
    // and swaps the blade.
    EXPECT_TRUE(w.Tap("A"));
    EXPECT_TRUE(w.Tap("U", 3.5)) << "the blade charm";
    ASSERT_TRUE(c->bladeGo);
    EXPECT_EQ(c->bladeGo->name, "plasma");
    EXPECT_FLOAT_EQ(c->bladeGo->transform.localScale.x, 0.6f) << "plasma at its third look, made smaller";
    ASSERT_TRUE(c->fishGo);
    EXPECT_EQ(c->fishGo->name, "shark");
    EXPECT_EQ(w.Level()->playerScore, 70) << "35 doubled";
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(PathPuzzle, ALevelNamingANodeItDoesNotHoldIsReportedAndSkipStillLeadsToTheReward) {
    PuzzleWorld w("missing", 2);
    ASSERT_TRUE(w.booted);
    LevelControler* level = w.Level();
    ASSERT_TRUE(level);
    // Shows that the level is intact before the edit, so the later failure comes from the changed
    // link.
    EXPECT_TRUE(level->Whole());
    // The count runs on from startup, so only its growth from here on says something about this
    // level.
    int errors = engine::Log::ErrorCount();
    level->Node("A")->GetComponent<PointBase>()->next = "K Nowhere";
    // Init is run again to make the level look at the edited link. The wait after it matches the
    // one the constructor makes once a level has appeared.
    level->Init();
    EXPECT_FALSE(level->Whole());
    EXPECT_GT(engine::Log::ErrorCount(), errors) << "the missing node is reported";
    w.Seconds(2.2);
    EXPECT_TRUE(w.Tap("A"));
    auto* ui = engine::Engine::Current().FindComponent<UIMiniGame1>();
    ASSERT_TRUE(ui);
    ui->OnSkipClicked();
    // Pressed again with no frame between; the completion list must still hold the id once.
    ui->OnSkipClicked();
    w.Seconds(1);
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferMiniGameRewardHandler));
    EXPECT_EQ(w.Count(w.Doc().listMiniGameComplete, "Minigame1_2"), 1);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

// Skip is used as a short way to the reward popup; the fights play no part here.
TEST(PathPuzzle, AClaimGrantsTheRewardOnceAndGoesHome) {
    PuzzleWorld w("claim", 1);
    ASSERT_TRUE(w.booted);
    ASSERT_TRUE(w.Level());
    auto* ui = engine::Engine::Current().FindComponent<UIMiniGame1>();
    ASSERT_TRUE(ui);
    ui->OnSkipClicked();
    w.Seconds(1.5);
    ASSERT_TRUE(w.Shown(GUIName::GUI_OfferMiniGameRewardHandler));
    auto* reward = GUIManagerBase::instance()->GetGUI<OfferMiniGameReward>(GUIName::GUI_OfferMiniGameRewardHandler);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->data->RewardID, "manta");
    EXPECT_FALSE(reward->isItemHasUnlocked);
    reward->OnClickAdsReward();
    // Two presses come before the video has finished and a third after the claim, so both a
    // doubled request and a late one must leave a single "manta" entry.
    reward->OnClickAdsReward();
    for (int i = 0; i < 60 * 20 && !reward->Claimed(); ++i) w.game->Frame();
    ASSERT_TRUE(reward->Claimed());
    reward->OnClickAdsReward();
    EXPECT_EQ(w.Count(w.Doc().listFishUnlocked, "manta"), 1) << "one entry for one claim";
    EXPECT_EQ(w.Doc().FishIdSelected, "manta");
    w.Seconds(4);
    engine::Scene* scene = engine::Engine::Current().ActiveScene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->name, "Main");
    EXPECT_TRUE(w.Shown(GUIName::GUI_ChoseFishHandler));
    // The claimed game is no longer pending, in contrast to leaving with the back key, where it
    // still is.
    EXPECT_FALSE(GameService::Instance()->CheckMiniGame());
    EXPECT_EQ(w.Count(w.Doc().listFishUnlocked, "manta"), 1);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

// Losing on B opens the retry popup. Its video then has to do the work of a win: store the
// completion, swap the retry popup for the reward popup and hide the lose panel.
TEST(PathPuzzle, TheRetryPopupsSkipVideoCompletesTheGameHidesTheLosePanelAndOffersTheReward) {
    PuzzleWorld w("retryskip", 3);
    ASSERT_TRUE(w.booted);
    ASSERT_TRUE(w.Level());
    EXPECT_TRUE(w.Tap("B"));
    w.Seconds(6);
    ASSERT_TRUE(w.Shown(GUIName::GUI_OfferRetryMiniGameHandler));
    auto* ui = engine::Engine::Current().FindComponent<UIMiniGame1>();
    ASSERT_TRUE(ui && ui->LoseGo);
    EXPECT_TRUE(ui->LoseGo->ActiveSelf()) << "the lose panel stays under the popup";
    auto* retry = GUIManagerBase::instance()->GetGUI<OfferRetryMiniGame>(GUIName::GUI_OfferRetryMiniGameHandler);
    ASSERT_TRUE(retry);
    retry->OnclickVideoAds();
    for (int i = 0; i < 60 * 20 && !w.Shown(GUIName::GUI_OfferMiniGameRewardHandler); ++i) w.game->Frame();
    w.Seconds(1);
    EXPECT_TRUE(w.Shown(GUIName::GUI_OfferMiniGameRewardHandler));
    EXPECT_FALSE(w.Shown(GUIName::GUI_OfferRetryMiniGameHandler));
    EXPECT_FALSE(ui->LoseGo->ActiveSelf());
    EXPECT_EQ(w.Count(w.Doc().listMiniGameComplete, "Minigame1_3"), 1);
    EXPECT_EQ(w.Count(w.Doc().listBladePassProgression, "plasma"), 1);
    auto* reward = GUIManagerBase::instance()->GetGUI<OfferMiniGameReward>(GUIName::GUI_OfferMiniGameRewardHandler);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->idIAP, "com.velmor.plasmablademinigame") << "a sold reward is bought, not claimed";
    ASSERT_TRUE(reward->btnBuy && reward->btnClaim);
    EXPECT_TRUE(reward->btnBuy->ActiveSelf());
    EXPECT_FALSE(reward->btnClaim->ActiveSelf());
    // Closing without buying must also lead back to the home screen.
    reward->OnClickClose();
    w.Seconds(4);
    EXPECT_TRUE(w.Shown(GUIName::GUI_ChoseFishHandler));
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(PathPuzzle, TheBackKeyInPlayGoesHome) {
    PuzzleWorld w("back", 2);
    ASSERT_TRUE(w.booted);
    ASSERT_TRUE(w.Level());
    engine::Input& input = engine::Engine::Current().Input();
    input.KeyDown(engine::Key::Escape);
    // A frame runs while the key is down, so the press is seen before the key comes up.
    w.game->Frame();
    input.KeyUp(engine::Key::Escape);
    w.Seconds(3);
    engine::Scene* scene = engine::Engine::Current().ActiveScene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->name, "Main");
    EXPECT_TRUE(w.Shown(GUIName::GUI_ChoseFishHandler));
    EXPECT_TRUE(GameService::Instance()->CheckMiniGame()) << "left, not lost: still pending";
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(PathPuzzle, AQuickClickThatIsPressedAndReleasedBetweenTwoFramesStillTaps) {
    PuzzleWorld w("click", 2);
    ASSERT_TRUE(w.booted);
    ASSERT_TRUE(w.Level());
    MiniGame1Controler* c = w.Control();
    ASSERT_TRUE(c && c->GPCamera);
    // This test goes through the input system, which takes screen points, whereas the other tests
    // hand world points straight to TapWorld.
    glm::vec2 at = c->GPCamera->WorldToScreen(w.At("A"));
    engine::Input& input = engine::Engine::Current().Input();
    // A mouse click arrives as both events before the next frame.
    input.Press(0, at);
    // Released before a frame has run, so code that asks only whether the finger is down at frame
    // time would miss the click.
    input.Release(0);
    w.Seconds(4.5);
    EXPECT_EQ(w.Level()->curNote->name, "A");
    EXPECT_EQ(w.Level()->playerScore, 18);
    // A held touch released later is not a second tap.
    glm::vec2 boss = c->GPCamera->WorldToScreen(w.At("D"));
    input.Press(0, boss);
    // Six frames with the finger held: the tap must be taken on the press, with tapping already
    // closed when the release arrives.
    w.Seconds(0.1);
    input.Release(0);
    w.Seconds(0.1);
    EXPECT_FALSE(w.Level()->_canClick) << "the press itself was taken";
    EXPECT_EQ(engine::Faults::Count(), 0);
}
