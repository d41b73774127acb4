#pragma once
// The application coordinator: it lives in the menu scene "Main" for the whole
// run, starts the game (the loading bar and the start-up routine) and owns the
// loadout of the next match.
#include "app/game_mode.h"
#include "app/session_data.h"
#include "data/firebase_config.h"
#include "framework/singleton/singleton_mono.h"

#include <optional>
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
    FirebaseConfig FirebaseRemoteConfig;
    bool HasRemoteConfig = false;  // set once start-up has parsed the remote values

    // Finished tutorials: read once from the preference store, then cached; only
    // ever set to true (stored as 1 and flushed at once).
    bool IsFinishTutorial();
    void IsFinishTutorial(bool value);
    bool IsFinishTutorialSnowBall();
    void IsFinishTutorialSnowBall(bool value);
    bool IsFinishMinigame1Tutorial();
    void IsFinishMinigame1Tutorial(bool value);
    bool IsFinishMinigame2Tutorial();
    void IsFinishMinigame2Tutorial(bool value);
    bool IsFinishMinigame3Tutorial();
    void IsFinishMinigame3Tutorial(bool value);
    bool IsFinishMinigame04Tutorial();
    void IsFinishMinigame04Tutorial(bool value);
    bool IsFinishMinigame05Tutorial();
    void IsFinishMinigame05Tutorial(bool value);
    bool IsfinishMinigame8Tutorial();
    void IsfinishMinigame8Tutorial(bool value);
    // Tutorial matches left: the remote tutorial list's length minus matches started.
    int TutorialSession();
    // Whether this build runs in a browser (it never does).
    bool IsWebGLFlow() const { return false; }

    void OnFirstFrame() override;
    void Update() override;

    // Start-up raises the cap step by step; it is never lowered.
    void RaiseProgressCap(float cap);
    // Bound to buttons: the press sound.
    void PlayBtnPress();

    // Start-up steps, each usable on its own.
    void RepairLoadout();
    engine::Routine ICheckUpdateVersion();
    engine::Routine ICheckRemoteConfig();
    engine::Routine ICheckInitFirebase();
    void FinalBranch();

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
    bool TutorialFlag(std::optional<bool>& cache, const char* key);
    void SetTutorialFlag(std::optional<bool>& cache, const char* key, bool value);

    std::optional<bool> isFinishTutorial_, isFinishTutorialSnowBall_, isFinishMinigame1_, isFinishMinigame2_,
        isFinishMinigame3_, isFinishMinigame4_, isFinishMinigame5_, isFinishMinigame8_;
    bool updateCheckDone_ = true;
};
