#pragma once
// The application coordinator: it lives in the menu scene "Main" for the whole
// run, starts the game (the loading bar and the start-up routine) and owns the
// loadout of the next match.
#include "app/game_mode.h"
#include "app/session_data.h"
#include "data/firebase_config.h"
#include "framework/singleton/singleton_mono.h"

#include <string>

class GameService : public SingletonMono<GameService> {
public:
    GFRAMEWORK_TYPE_NAME(GameService)

    bool IsDebug = false;
    float progress = 0;
    float progressMax = 0;
    SessionData CurrentSession;
    GameMode GameplayMode = GameMode::Online;
    bool IsStartLoadGamePlay = false;
    // The remote configuration of this run; the shipped defaults until start-up
    // replaces it with the fetched values.
    FirebaseConfig FirebaseRemoteConfig;

    void OnFirstFrame() override;
    void Update() override;

    // Start-up raises the cap step by step; it is never lowered.
    void RaiseProgressCap(float cap);
    // Bound to buttons: the press sound.
    void PlayBtnPress();

    // The play entry of the home screen. Without a network, a player who still sees
    // adverts gets the offline offer instead of a match (when the remote switch
    // allows it). Otherwise the loadout goes into CurrentSession for the match,
    // whose start is not built yet.
    void PlayGame(const std::string& playerName, const std::string& fishId, const std::string& bladeId,
                  const std::string& mapId);
    // Whether a press of Play only opens the offline offer.
    bool IsOfflineOffer() const;

private:
    engine::Routine IServiceProcessing();
};
