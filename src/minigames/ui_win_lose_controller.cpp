/*
 * Shows the win and game-over objects through routines that the two start methods restart on each
 * call.
 */
#include "minigames/ui_win_lose_controller.h"

#include "engine/core/object.h"
#include "engine/ui/xml/binder.h"

void UI_Win_Lose_Controller::Bind(engine::Binder& bind) { bind.Field("WinGo", WinGo).Field("GameOverGo", GameOverGo); }

void UI_Win_Lose_Controller::StarWinEffect() {
    if (!GetObject().ActiveInHierarchy()) return;
    // Stopping the running routine restarts the full 2.5 seconds; otherwise the older one would
    // hide the panel early.
    Stop(winEffect);
    winEffect = Start(&UI_Win_Lose_Controller::WinRoutine);
}

void UI_Win_Lose_Controller::StarGameOverEffect() {
    if (!GetObject().ActiveInHierarchy()) return;
    Stop(gameOverEffect);
    gameOverEffect = Start(&UI_Win_Lose_Controller::GameOverRoutine);
}

engine::Routine UI_Win_Lose_Controller::WinRoutine() {
    if (WinGo) WinGo->SetActive(true);
    co_await engine::Wait::Seconds(WinSeconds);
    if (WinGo) WinGo->SetActive(false);
}

engine::Routine UI_Win_Lose_Controller::GameOverRoutine() {
    if (GameOverGo) GameOverGo->SetActive(true);
    // Nothing deactivates the panel here, so it remains until other code hides it.
    co_await engine::Wait::Frames(1);
}
