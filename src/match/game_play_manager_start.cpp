// The match driver: the opening of a match, from Init to the state Playing: the
// map scene loaded beside the gameplay scene, the arena, the player's fish, the
// first-match tutorial or the opening swim, and the head-up display's wiring.
#include "app/audio/audio_controller.h"
#include "app/game_mode.h"
#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/player_controller.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "offers/popup_manager.h"
#include "match/camera_controller.h"
#include "match/coin_gameplay_manager.h"
#include "match/environment_manager.h"
#include "match/game_play_manager.h"
#include "framework/utils/utils.h"
#include "progression/progression_map_event_manager.h"
#include "save/user_data_service.h"
#include "services/ads/ads_manager.h"

#include <cmath>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

namespace {

// The scene a map row names, or the starting map's own when the row names a scene
// that is not in the build: the mistake is the table's, and the match still plays.
std::string ArenaSceneOf(const MapData& map) {
    static const std::string fallback = "default";
    engine::Engine& e = engine::Engine::Current();
    if (e.HasScene(map.AssetId) || !e.HasScene(fallback)) return map.AssetId;
    int row = -1;
    if (auto tables = GameConfigManager::Instance(); tables && tables->FishDataConfig) {
        const auto& rows = tables->FishDataConfig->MapDatas;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Id == map.Id) row = static_cast<int>(i);
    }
    engine::Log::Warn("tables/fish_data_config.json: MapDatas row {} (map '{}') names the scene '{}', which does not exist; the match plays on '{}'",
                      row, map.Id, map.AssetId, fallback);
    return fallback;
}

const char* ModeName(GameMode m) {
    switch (m) {
        case GameMode::Online: return "Online";
        case GameMode::Offline: return "Offline";
        case GameMode::EndlessOnline: return "EndlessOnline";
        case GameMode::EndlessOffline: return "EndlessOffline";
        case GameMode::Multiplayer: return "Multiplayer";
    }
    return "?";
}

bool InMatchBanner() {
    const FirebaseConfig& remote = GameService::Instance()->FirebaseRemoteConfig;
    return remote.AB_EnableBannerAdsGameplay && UserDataService::Instance()->UserPlayedCount() >= remote.AdsFirstShow;
}

}  // namespace

void GamePlayManager::OnCreated() { FindSceneParts(); }

void GamePlayManager::FindSceneParts() {
    engine::Engine& e = GetEngine();
    hud_.Find();
    if (!CoinManager) CoinManager = e.FindComponent<CoinGameplayManager>();
    if (!Player) Player = e.FindComponent<PlayerController>();
}

void GamePlayManager::Init() {
    engine::LogDebug("OnGameplayManager Start");
    FindSceneParts();
    if (!Player) {
        // The player's fish is built from its template when the scene holds none.
        engine::Object* holder = GetEngine().CreateObject("Players");
        if (engine::Object* fish = GamePoolManager::Templates().Instantiate("player", *holder))
            Player = fish->GetComponent<PlayerController>();
    }
    CurState(GameState::Ready);
    if (auto audio = AudioController::instance()) audio->PlayBgMusic("bgMusic");
    isClearAll = false;
    isShowEndGameEffect = true;
    outcomeDecided = false;
    loseRunning = false;
    resultBooked = false;
    resultChosen = false;
    PlayerList.Clear();
    ranking_.Clear();
    UserDataService::Instance()->SetLostBefore15s(false);
    UserDataService::Instance()->IsWatchingAds(false);
    SetMatchClock();
    totalRevive = 0;
    ToggleUIInput(true);
    const MapData& map = CurMapData();
    if (auto events = ProgressionMapEventManager::instance()) events->SetCurrentEvent(map.ShopData.MapEvent);
    Start(&GamePlayManager::IStartGame);
}

engine::Routine GamePlayManager::IStartGame() {
    engine::Engine& e = GetEngine();
    auto service = GameService::Instance();
    startRealTime = e.Time().realtimeSinceStartup;
    engine::LogDebug("On IStartGame {}", ModeName(service->GameplayMode));
    // The offer chain counts every match outside the tutorial.
    if (auto* popups = e.FindComponent<PopupManager>()) popups->CountMatchStart();

    // 2. The map's own scene, beside this one.
    std::string assetId = ArenaSceneOf(CurMapData());
    auto load = e.LoadScene(assetId, engine::LoadMode::Additive);
    while (load && !load->done && !load->failed) co_await engine::Wait::EndOfFrame();
    if (!load || load->failed) {
        // Without its arena the match cannot be played: back to the home screen.
        engine::Log::Error("The map scene '{}' did not load", assetId);
        ClearAll();
        service->Home();
        co_return;
    }
    engine::LogDebug("On load scene {}", assetId);
    co_await engine::Wait::Seconds(0.25);

    // 3. The in-match banner.
    if (InMatchBanner()) {
        bool isTop = service->FirebaseRemoteConfig.AB_BannerAdsGameplayIsTop;
        AdsManager::Instance()->LoadBannerAdsGamePlay(isTop);
        hud_.BannerBars(isTop);
    }

    // 4. The arena.
    envScript = EnvironmentManager::Instance();
    envScript->Init();
    co_await engine::Wait::Seconds(0.25);

    // 5. The player.
    if (CoinManager) CoinManager->Init();
    CreatePlayer();

    // 6-7. Straight to play, or the first-match tutorial.
    bool finished = service->IsFinishTutorial();
    if (finished) {
        CurState(GameState::ReadyToPlay);
        co_await engine::Wait::Seconds(1.0);
        if (Player) {
            Player->SetActive(true);
            // The opening swim goes the way the fish was placed facing: open water.
            float heading = Player->CurAngle * 0.017453292f;
            Player->Move({-std::sin(heading), std::cos(heading)}, Player->CurAngle);
            Player->SetFishState(FishState::Move);
        }
    } else {
        if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_LoadingHandler);
        CurState(GameState::Tututorial);
        ShowUIWithState(GameState::Tututorial);
        hud_.StartTutorial();
    }

    // 8. Wait for ReadyToPlay (the tutorial's last step sets it).
    while (curState != GameState::ReadyToPlay) co_await engine::Wait::EndOfFrame();

    // 9.
    ShowUIWithState(GameState::ReadyToPlay);
    if (auto camera = CameraController::instance()) {
        if (CurMapData().MapMode == MapMode::SnowBall)
            camera->SetZoomSnowBall();
        else
            camera->ResetZoom();
    }

    // 10. Loading lasts at least two seconds once the tutorial matches are over.
    int session = service->TutorialSession();
    if (finished && session <= 0) {
        double wait = startRealTime + 2.0 - e.Time().realtimeSinceStartup;
        if (wait > 0)
            co_await engine::Wait::RealSeconds(wait);
        else
            co_await engine::Wait::Frames(1);
    }

    // 11.
    AdsManager::Instance()->HideBannerAds();
    if (auto gui = GUIManagerBase::instance()) gui->CloseAll();
    if (InMatchBanner()) AdsManager::Instance()->ShowBannerAdsGamePlay();
    co_await engine::Wait::Seconds(0.15);

    // 12: the offer chain's match counter comes with the offers.
    // 13. The snowball map's tutorial and blade chooser.
    snowBladeLevel = -1;
    if (CurMapData().MapMode == MapMode::SnowBall) co_await ISnowBallPreMatch();
    // 14. The endless explanation and the run's first companion.
    co_await IEndlessStart();

    // 15.
    AdsManager::Instance()->StartCount = true;
    if (auto audio = AudioController::instance()) audio->PlaySFX("bgStartGame");

    // 16. The head-up display's buttons, each bound once.
    hud_.BindButtons(CurMapData().MapMode == MapMode::SnowBall);

    // The display was first shown after the player was built: give it the
    // player's energy again.
    if (Player)
        UpdatePlayerEnergy(static_cast<float>(static_cast<int>(Player->CurEnergy)), Player->Data.FishData.MaxEnergy);

    // 17. Play; the pause popup may open from now on.
    if (service->GameplayMode != GameMode::Multiplayer) {
        CurState(GameState::Playing);
        hud_.AllowPausePopup(true);
    }

    // 18. The audio icon ad in its slot of the head-up display.
    hud_.ShowIconAd();
}

void GamePlayManager::OnFinishTutorial(int step, bool isPauseGame) {
    CurState(isPauseGame ? GameState::Pausing : GameState::Tututorial);
    switch (step) {
        case step2_joystick:
            if (Player) {
                Player->SetActive(true);
                Player->SetFishState(FishState::Move);
            }
            break;
        case step3_btnrush:
            hud_.SteerByTutorial();
            break;
        case step4:
            hud_.StopTutorialRush();
            OnRushAction(false);
            break;
        case finishTutorial:
            CurState(GameState::ReadyToPlay);
            GameService::Instance()->IsFinishTutorial(true);
            break;
        default:
            break;
    }
}

