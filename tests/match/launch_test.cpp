// The launch of matches in the whole game, headless: the three tutorial matches in
// order (shark, nemo, turtle) straight from start-up, Play pressed twice in one
// frame, the offline offer and a pending mini game in front of Play and Retry.
#include "app/game.h"
#include "../support/headless_game.h"
#include "app/game_mode.h"
#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "engine/ui/label.h"
#include "engine/animation/particle_system.h"
#include "match/effect_wow_controller.h"
#include "match/floating_text.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "match/game_play_manager.h"
#include "match/match_dump.h"
#include "match/ui/ui_game_play.h"
#include "save/user_data_service.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include "../support/saved_document_access.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// One whole game over its own profile folder. The saved play count and tutorial flag decide which
// launch the game takes, so they are written and flushed before the game is built on that folder.
struct LaunchWorld {
    explicit LaunchWorld(const std::string& name, int played, bool tutorialDone, bool network = true)
        : dir(testing_support::FreshProfile("launch_" + name)) {
        engine::PrefStore store(dir.string());
        store.SetInt("USER_PLAYED_COUNT", played);
        if (tutorialDone) store.SetInt("IsFinishTutorial", 1);
        store.Flush();
        // Only the offline case writes a settings file; with a network none is written here and
        // the game keeps its defaults.
        if (!network) {
            std::FILE* f = std::fopen((dir / "settings.json").c_str(), "w");
            std::fputs("{\"network\": false}", f);
            std::fclose(f);
        }
        game = std::make_unique<bladefin::Game>(testing_support::HeadlessGame(dir, 5));
        booted = game->Boot();
        // Quiet begins only after the boot, so start-up messages still reach the log. The setting
        // outlives this object, which is why the destructor turns it back.
        engine::Log::SetQuiet(true);
    }
    // The order matters: the game closes and is destroyed while its profile folder still exists,
    // and the folder goes last.
    ~LaunchWorld() {
        engine::Log::SetQuiet(false);
        game->Close();
        game.reset();
        std::filesystem::remove_all(dir);
    }
    // Runs frames until the driver reaches the state, or the seconds run out.
    bool Until(GameState state, double seconds) {
        // Time is counted in frames, not on the wall clock: 30 seconds allow up to 1800 passes.
        // The state is read before each frame, so a state already reached returns at once and runs
        // nothing further.
        for (int i = 0; i < seconds * 60; ++i) {
            auto driver = GamePlayManager::instance();
            // Before a match has loaded there may be no driver, so both the component and the
            // instance are checked before the state is read.
            if (engine::Engine::Current().FindComponent<GamePlayManager>() && driver && driver->CurState() == state)
                return true;
            game->Frame();
        }
        return false;
    }
    void Seconds(double s) {
        for (int i = 0; i < s * 60; ++i) game->Frame();
    }
    GameService& Service() { return *GameService::Instance(); }
    int Played() { return UserDataService::Instance()->UserPlayedCount(); }

    std::filesystem::path dir;
    std::unique_ptr<bladefin::Game> game;
    bool booted = false;
};

}  // namespace

TEST(Launch, AFreshPlayerGoesFromStartUpIntoTheFirstTutorialMatchWithTheShark) {
    LaunchWorld w("fresh", 0, false);
    ASSERT_TRUE(w.booted);
    // Nothing presses Play here: with a count of 0 and no finished tutorial, running frames from
    // the boot must be enough to reach the match.
    ASSERT_TRUE(w.Until(GameState::Tututorial, 30));
    EXPECT_EQ(w.Service().CurrentSession.FishId, "shark");
    EXPECT_EQ(w.Service().CurrentSession.MapId, "default");
    EXPECT_EQ(w.Service().GameplayMode, GameMode::Offline);
    EXPECT_EQ(w.Played(), 1) << "the count rises at launch";
    EXPECT_FLOAT_EQ(GamePlayManager::Instance()->TotalTimeGamePlay(), 30);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(Launch, TheSecondAndThirdTutorialMatchesTakeNemoThenTheTurtleWithANonStarterBlade) {
    // The saved count alone picks the fish: 1 gives nemo and 2 gives the turtle. Each pass builds
    // its own game, which is closed at the end of the pass before the next one boots.
    for (auto [played, fish] : {std::pair{1, "nemo"}, std::pair{2, "turtle"}}) {
        LaunchWorld w(fish, played, true);
        ASSERT_TRUE(w.booted);
        ASSERT_TRUE(w.Until(GameState::Playing, 30)) << fish;
        EXPECT_EQ(w.Service().CurrentSession.FishId, fish);
        EXPECT_NE(w.Service().CurrentSession.BladeId, "steel") << "a blade other than the first";
        EXPECT_EQ(w.Service().GameplayMode, GameMode::Offline) << "no matchmaking in tutorial matches";
        EXPECT_EQ(w.Played(), played + 1);

        // What the playtest's dump shows of the match.
        auto text = MatchDump::Json(engine::Engine::Current());
        ASSERT_TRUE(text);
        auto j = nlohmann::json::parse(*text);
        EXPECT_EQ(j["state"], "Playing");
        EXPECT_EQ(j["mode"], "Offline");
        EXPECT_EQ(j["map"], "default");
        // The dump is taken as soon as Playing is seen, so the clock has hardly run down.
        EXPECT_GT(j["clock"].get<double>(), 25);
        ASSERT_FALSE(j["fish"].empty());
        EXPECT_EQ(j["fish"][0]["id"], "0");
        EXPECT_EQ(j["fish"][0]["fish"], fish);
        EXPECT_EQ(j["fish"][0]["dead"], false);
        // Only the presence of these fields is checked, so a renamed or dropped one fails here
        // while its value may vary.
        for (const char* field : {"name", "blade", "x", "y", "kills", "bladeLevel", "points", "energy"})
            EXPECT_TRUE(j["fish"][0].contains(field)) << field;
        EXPECT_EQ(engine::Faults::Count(), 0);
    }
}

TEST(Launch, PlayPressedTwiceInOneFrameStartsOneMatch) {
    LaunchWorld w("twice", 5, true);
    ASSERT_TRUE(w.booted);
    // A count of 5 lies past the tutorial matches, so start-up ends at the fish choice screen
    // instead of in a match. These 600 frames let it get there before Play is pressed.
    w.Seconds(10);
    ASSERT_TRUE(GUIManagerBase::instance()->IsShowed(GUIName::GUI_ChoseFishHandler));
    int before = w.Played();
    // No frame runs between the two calls, so the second arrives while the first launch is still
    // pending. If both went through, the count would rise by 2.
    w.Service().PlayGame("Finn", "shark", "steel", "default");
    w.Service().PlayGame("Finn", "shark", "steel", "default");
    ASSERT_TRUE(w.Until(GameState::Playing, 30));
    EXPECT_EQ(w.Played(), before + 1);
    EXPECT_EQ(w.Service().GameplayMode, GameMode::Online) << "matchmaking is shown past the tutorial";
    EXPECT_FLOAT_EQ(GamePlayManager::Instance()->TotalTimeGamePlay(), 120);
    auto driver = GamePlayManager::Instance();
    ASSERT_TRUE(driver->UIGame);
    EXPECT_TRUE(driver->UIGame->CanShowPausePopup) << "the pause popup may open once play starts";
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(Launch, WithoutANetworkPlayOffersThePackAndRetryGoesHome) {
    LaunchWorld w("offline", 5, true, false);
    ASSERT_TRUE(w.booted);
    w.Seconds(10);
    int before = w.Played();
    w.Service().PlayGame("Finn", "shark", "steel", "default");
    w.Seconds(1);
    EXPECT_TRUE(GUIManagerBase::instance()->IsShowed(GUIName::GUI_OnlineOfferPopupHandler));
    // Retry is asked for while the offer is still open. The count is compared only after both
    // requests, so a launch by either one would show.
    w.Service().Replay();
    w.Seconds(2);
    EXPECT_EQ(w.Played(), before) << "no match either way";
    EXPECT_TRUE(GUIManagerBase::instance()->IsShowed(GUIName::GUI_ChoseFishHandler));
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(Launch, APendingMiniGameTakesOverPlayAndRetryUntilItIsCompleted) {
    LaunchWorld w("minigame", 5, true);
    ASSERT_TRUE(w.booted);
    w.Seconds(10);
    auto users = UserDataService::Instance();
    // The saved document is edited directly to put the player on this mini game, and the progress
    // call then marks it as reached. CheckMiniGame is true only after these steps, which must come
    // before Play.
    EditDocument(*users).CurMiniGame = "Minigame1_2";
    EditDocument(*users).CurrMiniGameLevel = 2;
    users->PassProgressMinigame("Minigame1_2");
    int before = w.Played();
    EXPECT_TRUE(w.Service().CheckMiniGame());
    // Both ways into a match are tried in the same frame; neither may raise the count, and
    // together they must lead to one mini game.
    w.Service().PlayGame("Finn", "shark", "steel", "default");
    w.Service().Replay();
    w.Seconds(1);
    EXPECT_EQ(w.Played(), before) << "no match while the mini game waits";
    EXPECT_TRUE(GUIManagerBase::instance()->IsShowed(GUIName::GUI_LoadingAdsHandler));
    w.Seconds(3);
    engine::Scene* scene = engine::Engine::Current().ActiveScene();
    ASSERT_TRUE(scene);
    // The scene carries the name without its level suffix: Minigame1_2 opens Minigame1.
    EXPECT_EQ(scene->name, "Minigame1") << "the pending game's own scene";

    users->CompleteMiniGame("Minigame1_2");
    EXPECT_FALSE(w.Service().CheckMiniGame()) << "a completed mini game lets Play start matches again";
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(Launch, AMiniGameWhoseSceneIsNotInTheBuildNeverTakesOverPlay) {
    LaunchWorld w("minigame_missing", 5, true);
    ASSERT_TRUE(w.booted);
    w.Seconds(10);
    auto users = UserDataService::Instance();
    // A road row of a game still to come: reached and pending, but without a scene.
    EditDocument(*users).CurMiniGame = "Minigame9_1";
    users->PassProgressMinigame("Minigame9_1");
    // The two ids show the difference: Minigame1_4 has a scene to open and Minigame9_1 has none.
    // Being pending is therefore not enough for CheckMiniGame to hold Play back.
    EXPECT_FALSE(w.Service().HasMiniGameScene("Minigame9_1"));
    EXPECT_TRUE(w.Service().HasMiniGameScene("Minigame1_4"));
    EXPECT_FALSE(w.Service().CheckMiniGame());
    int before = w.Played();
    w.Service().PlayGame("Finn", "shark", "steel", "default");
    ASSERT_TRUE(w.Until(GameState::Playing, 30)) << "Play starts a match, not a dead scene";
    EXPECT_GT(w.Played(), before);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(Launch, TheFloatingPointsOfAKillRiseAndFadeAndASecondKillRestartsThem) {
    LaunchWorld w("floating", 5, true);
    ASSERT_TRUE(w.booted);
    w.Seconds(10);
    w.Service().PlayGame("Finn", "shark", "steel", "default");
    ASSERT_TRUE(w.Until(GameState::Playing, 30));
    auto driver = GamePlayManager::Instance();
    ASSERT_TRUE(driver->PlayerPointWhenKill);
    ASSERT_TRUE(driver->CoinPoinShow);
    PointFloating& points = *driver->PlayerPointWhenKill;
    points.Init(150, {3, 4, 0});
    EXPECT_EQ(points.mPoint->Text(), "+ 150");
    // The curve starts slowly: after one second the text has lost less than a tenth of its alpha
    // and risen less than 0.3 of its 3 units. By 2.1 seconds it has finished, with alpha 0 and the
    // full rise.
    w.Seconds(1);
    EXPECT_GT(points.Alpha(), 0.9f) << "slow at first";
    EXPECT_LT(points.Rise(), 0.3f);
    w.Seconds(1.1);
    EXPECT_FLOAT_EQ(points.Alpha(), 0);
    EXPECT_FLOAT_EQ(points.Rise(), 3);
    // No frame runs before the next checks, so Init itself must put alpha back to 1 and the rise
    // to 0, whatever the last run left.
    points.Init(50, {0, 0, 0});
    EXPECT_FLOAT_EQ(points.Alpha(), 1);
    EXPECT_FLOAT_EQ(points.Rise(), 0);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(Launch, AFailedPreparationGoesHomeAndTheNextPlayStartsAMatch) {
    LaunchWorld w("poolfail", 5, true);
    ASSERT_TRUE(w.booted);
    w.Seconds(10);
    // A fish id that the game does not know makes the preparation fail after the launch has begun.
    // The same game must then accept a second Play without a restart.
    w.Service().PlayGame("Finn", "nosuchfish", "steel", "default");
    w.Seconds(3);
    EXPECT_FALSE(w.Service().IsStartLoadGamePlay) << "the launch flag is cleared";
    EXPECT_TRUE(GUIManagerBase::instance()->IsShowed(GUIName::GUI_ChoseFishHandler));
    w.Service().PlayGame("Finn", "shark", "steel", "default");
    EXPECT_TRUE(w.Until(GameState::Playing, 30));
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(Launch, ACombosBurstIsTheOneForItsStepAndHigherCombosReplayTheLast) {
    LaunchWorld w("wow", 5, true);
    ASSERT_TRUE(w.booted);
    w.Seconds(10);
    w.Service().PlayGame("Finn", "shark", "steel", "default");
    ASSERT_TRUE(w.Until(GameState::Playing, 30));
    auto* wow = w.game->GetEngine().FindComponent<EffectWowController>();
    ASSERT_NE(wow, nullptr);
    // This count guards the fixed indexes 0 and 4 used below.
    ASSERT_EQ(wow->listWowEffect.size(), 5u);
    auto driver = GamePlayManager::Instance();
    // The driver is called directly, and the shown index changes within the call. A combo of 2
    // gives index 0, while 9 is far beyond the five entries and stays at the last, index 4.
    // Showing a new burst also switches the earlier one off.
    driver->UpdatePlayerKill(1, 1);
    EXPECT_EQ(wow->Shown(), -1) << "a single kill bursts nothing";
    driver->UpdatePlayerKill(2, 2);
    EXPECT_EQ(wow->Shown(), 0);
    EXPECT_TRUE(wow->listWowEffect[0]->GetObject().ActiveSelf());
    driver->UpdatePlayerKill(9, 9);
    EXPECT_EQ(wow->Shown(), 4);
    EXPECT_FALSE(wow->listWowEffect[0]->GetObject().ActiveSelf());
    EXPECT_TRUE(wow->listWowEffect[4]->isPlaying());
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(Launch, AMapRowNamingAMissingSceneIsLoggedWithItsRowAndTheMatchPlaysOnTheStartingMapsScene) {
    LaunchWorld w("missingscene", 5, true);
    ASSERT_TRUE(w.booted);
    w.Seconds(10);
    MapData* row = GameConfigManager::Instance()->FishDataConfig->GetMapById("lostsector");
    ASSERT_TRUE(row);
    // The row belongs to the loaded table, so the change reaches the game in memory and must be
    // made before Play. The file on disk is not touched.
    row->AssetId = "nosuchscene";
    std::vector<std::string> warnings;
    // The listener holds a reference to the local list and copies each text into it. It must still
    // be told of warnings although the log has been set to quiet.
    engine::Log::SetListener([&warnings](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    w.Service().PlayGame("Finn", "shark", "steel", "lostsector");
    // Past the tutorial, Play goes through matchmaking first.
    bool playing = w.Until(GameState::Playing, 60);
    // The listener is removed before the assertion, because a failed assertion leaves the test at
    // once and would keep a reference to a list that no longer exists.
    engine::Log::SetListener({});
    ASSERT_TRUE(playing) << "the match starts without the map's own scene";
    // One single line must hold all three parts; parts spread over several warnings do not count.
    bool named = false;
    for (const std::string& line : warnings)
        named |= line.find("fish_data_config.json") != std::string::npos && line.find("row 8") != std::string::npos &&
                 line.find("nosuchscene") != std::string::npos;
    EXPECT_TRUE(named) << "the warning names the table, the row and the scene";
    EXPECT_TRUE(engine::Engine::Current().FindObject("Arena")) << "the starting map's arena stands in";
    // Only the scene is replaced: the match keeps the id of the chosen map, and with it that map's
    // data.
    EXPECT_EQ(GamePlayManager::Instance()->CurMapData().Id, "lostsector") << "the map's own rules still hold";
    EXPECT_EQ(engine::Faults::Count(), 0);
}
