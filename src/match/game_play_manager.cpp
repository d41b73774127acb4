// The match driver: the state setter, the clock, the per-frame order, the energy
// algae, the speed cap and the relays to the head-up display.
#include "match/game_play_manager.h"

#include "match/match_clocks.h"

#include "app/game_mode.h"
#include "app/game_service.h"
#include "data/fish_data_config.h"
#include "data/game_config_manager.h"
#include "data/game_play_config.h"
#include "data/game_pool_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/player_controller.h"
#include "match/algae_energy.h"
#include "match/coin_gameplay_manager.h"
#include "match/environment_manager.h"
#include "match/match_clocks.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"
#include "services/analytics/analytic_service.h"

namespace {

const char* StateName(GameState s) {
    switch (s) {
        case GameState::Ready: return "Ready";
        case GameState::Tututorial: return "Tututorial";
        case GameState::ReadyToPlay: return "ReadyToPlay";
        case GameState::Playing: return "Playing";
        case GameState::Pausing: return "Pausing";
        case GameState::End: return "End";
        case GameState::Win: return "Win";
    }
    return "?";
}

const GamePlayConfig& Tuning() { return *GameConfigManager::Instance()->GamePlayConfig; }

}  // namespace

// The state is stored before anyone is told, so the coin spawner and then the listeners already
// read the new value from CurState(). The log line names the state being left.
void GamePlayManager::CurState(GameState value) {
    if (value == curState) return;
    engine::Log::Info("CurState:: {}", StateName(curState));
    curState = value;
    if (CoinManager) CoinManager->UpdateGameState(value);
    OnGameStateChanged.Invoke(value);
}

const MapData& GamePlayManager::CurMapData() {
    // Looked up on the first call and kept, so the session's map id must be set before then.
    // Without a service or a matching record an empty MapData is kept just the same.
    if (!curMapData) {
        // The session's map, not the saved selection: a room plays its own map.
        auto service = GameService::instance();
        std::string id = service ? service->CurrentSession.MapId : std::string();
        const MapData* map = GameConfigManager::Instance()->FishDataConfig->GetMapById(id);
        curMapData = map ? *map : MapData{};
    }
    return *curMapData;
}

bool GamePlayManager::IsEndlessMode() const {
    auto service = GameService::instance();
    GameMode mode = service ? service->GameplayMode : GameMode::Offline;
    return mode == GameMode::EndlessOnline || mode == GameMode::EndlessOffline;
}

// Chooses the match length by mode: multiplayer has its own clock, endless takes one by level, and
// the rest use the tutorial or the normal time. A missing service counts as offline. The remaining
// and the total time start equal.
void GamePlayManager::SetMatchClock() {
    auto service = GameService::instance();
    GameMode mode = service ? service->GameplayMode : GameMode::Offline;
    float clock;
    if (mode == GameMode::Multiplayer) {
        clock = MatchClocks::Get().multiplayer;
    } else if (IsEndlessMode()) {
        int level = UserDataService::Instance()->userData->levelEndless;
        clock = MatchClocks::Get().Endless(level);
        // The stored flag limits the event to the first start at level 0, and saving it at once
        // keeps that true after a restart.
        if (level == 0 && PlayerPrefsHelper::GetInt("FirstTimeEndlessStart", 0) == 0) {
            AnalyticService::Instance()->LogEvent("endless_first_start", ANALYTIC_MODULE::FIREBASE);
            PlayerPrefsHelper::SetInt("FirstTimeEndlessStart", 1);
            PlayerPrefsHelper::Save();
        }
    } else {
        bool tutorial = service && service->TutorialSession() >= 0;
        clock = static_cast<float>(tutorial ? Tuning().TimeMatchTuutorial : Tuning().TimeMatch);
    }
    timeGamePlay = clock;
    totalTimeGamePlay = clock;
}

void GamePlayManager::SetTimeWin(float time) {
    // Outside play the call is ignored, so a clock that has already run out cannot be refilled
    // from here.
    if (curState != GameState::Playing) return;
    timeGamePlay = time;
    totalTimeGamePlay = time;
}

// The cap grows with the blade level, from 18 to 25 for levels 1 to 3. Any other level, including
// the 0 used when there is no player, gets 30.
float GamePlayManager::GetMaxScaleSpeed() const {
    int level = Player ? Player->CurBladeLevel : 0;
    switch (level) {
        case 1: return 18;
        case 2: return 22;
        case 3: return 25;
        default: return 30;
    }
}

glm::vec2 GamePlayManager::GetPlayerPos() const {
    if (!Player) return {0, 0};
    glm::vec3 p = Player->GetObject().WorldPosition();
    return {p.x, p.y};
}

// Gives back the place CreateEnergy counted, so that a later frame may spawn another alga.
void GamePlayManager::EngergyDestroy() { EnergyCount -= 1; }

void GamePlayManager::CoinDestroy() {
    if (CoinManager) CoinManager->AddCoinCount(-1);
}

void GamePlayManager::ChestDestroy() {
    if (CoinManager) CoinManager->AddChestCount(-1);
}

// The state is read anew before each step, because the clock step can change it. With 0.01 s left
// and a frame of 0.016 s, the time is clamped to 0 and the state becomes Pausing before
// WaitingContinue runs; steering and spawning are then skipped in that frame unless play has
// resumed.
void GamePlayManager::Update() {
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    if (curState == GameState::Playing) {
        timeGamePlay -= dt;
        if (timeGamePlay <= 0) {
            timeGamePlay = 0;
            CurState(GameState::Pausing);
            WaitingContinue();
        }
        hud_.Clock(timeGamePlay);
    }
    if (curState == GameState::Tututorial) {
        // In the tutorial the clock counts up, so time spent there is added rather than used.
        timeGamePlay += dt;
        hud_.SteerByTutorial();
    }
    if (curState == GameState::Playing) {
        if (IsUseMouseControl) {
            MoveByMouse();
            if (CurMapData().MapMode == MapMode::SnowBall)
                PushByMouse();
            else
                RushByMouse();
        } else {
            MoveByJoystick();
        }
    }
    if (curState == GameState::Playing && CurMapData().MapMode != MapMode::SnowBall) CreateEnergy();
}

// Adds at most one alga per call, so with a maximum of 20 an empty arena takes at least 20 playing
// frames to fill.
void GamePlayManager::CreateEnergy() {
    if (EnergyCount >= Tuning().MaxEnergy) return;
    EnergyCount += 1;
    auto pools = GamePoolManager::instance();
    engine::Object* alga = pools ? pools->GetEffectPooledObject("energy", false) : nullptr;
    auto* energy = alga ? alga->GetComponent<AlgaeEnergy>() : nullptr;
    if (!energy) return;
    alga->name = "energy";
    alga->SetParent(&GetObject());
    glm::vec2 at = envScript ? envScript->RandomPoint() : glm::vec2(0, 0);
    // Positioned before it is activated, so that a reused alga does not show up at its former
    // place.
    energy->InitPos(at);
    alga->SetActive(true);
}
