#include "match/map_ruins_mode.h"

#include "app/audio/audio_controller.h"
#include "data/map_data.h"
#include "fish/bot_manager.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_game_play.h"

void MapRuinsMode::Update() {
    auto driver = GamePlayManager::instance();
    auto bots = BotManager::instance();
    if (!driver || !bots) return;
    if (driver->CurMapData().MapMode != MapMode::Ruins || driver->CurState() != GameState::Playing) return;
    Step(driver->TimeGamePlay(), bots->killBossCount);
}

void MapRuinsMode::Step(float t, int k) {
    if (t <= 85 && !isBeginEvent) {
        isBeginEvent = true;
        StartRun();
    }
    if (t >= 31 && k == 3)
        isKill3BossInTime = true;
    else if (t <= 31 && k <= 2 && !isSpawnBoss && spawnBossFirstTime)
        StartRun();
    if (k == 3 && !isSpawnBoss) StartRun();
}

void MapRuinsMode::StartRun() {
    if (isSpawnBoss) return;
    // Every run sets the flag, the first one too, so no second run starts over it.
    isSpawnBoss = true;
    Start(&MapRuinsMode::IRun);
}

engine::Routine MapRuinsMode::IRun() {
    if (auto audio = AudioController::instance()) audio->PlaySFX("siren");
    co_await engine::Wait::Seconds(0.5);
    if (auto driver = GamePlayManager::instance(); driver && driver->UIGame) driver->UIGame->StartBossAppearEffect();
    co_await engine::Wait::Seconds(3);
    co_await engine::Wait::Seconds(moveTime);
    isSpawnBoss = false;
}
