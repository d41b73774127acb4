#pragma once
// The application coordinator: it lives in the menu scene "Main" for the whole
// run, starts the game (the loading bar and the start-up routine) and owns the
// loadout of the next match.
#include "app/game_mode.h"
#include "app/session_data.h"
#include "framework/singleton/singleton_mono.h"

class GameService : public SingletonMono<GameService> {
public:
    GFRAMEWORK_TYPE_NAME(GameService)

    bool IsDebug = false;
    float progress = 0;
    float progressMax = 0;
    SessionData CurrentSession;
    GameMode GameplayMode = GameMode::Online;
    bool IsStartLoadGamePlay = false;

    void OnFirstFrame() override;
    void Update() override;

    // Start-up raises the cap step by step; it is never lowered.
    void RaiseProgressCap(float cap);
    // Bound to buttons: the press sound.
    void PlayBtnPress();

private:
    engine::Routine IServiceProcessing();
};
