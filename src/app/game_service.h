#pragma once
// The application coordinator: it lives in the menu scene "Main" for the whole
// run, starts the game (the loading bar and the start-up routine) and owns the
// loadout of the next match.
#include "app/game_mode.h"
#include "app/session_data.h"
#include "data/firebase_config.h"
#include "engine/core/event.h"
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"

#include <optional>
#include <string>
#include <vector>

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
    // Native ads may show: enabled by the ad configuration, and no-ads not bought.
    bool IsEnableNativeAd();
    // A new day of play: the next day to mark is below the whole days played.
    bool IsNewDay();
    // The mega pack's home button: the pack not owned and the road level above 9.
    bool IsCanShowMegaButton();
    // The pack offers' rules and their openers (each opens its popup only when the
    // popup is part of the build); the discount newbie pack has no opener of its own.
    bool IsNotShowTutorial();
    bool IsCanShowNewbiePopup();
    bool CheckIAPPurchared();
    bool IsCanShowLegendPack();
    bool IsCanShowMegaPack();
    bool IsCanShowRareElement();
    bool IsCanShowLegendElement();
    bool IsCanShowNewbieButton();
    bool Is3DayFromShowed();
    bool IsCanShowNewbieButtonEffect() { return false; }
    bool IsCanShowNewbieDiscountPopup() { return false; }
    void ShowLegendPack();
    void ShowMegaPack();
    void ShowMermaidMessage();
    void ShowRareElementalPack();
    void ShowLegendElementalPack();
    void ShowNewbieDiscountPack() {}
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
    // Waits (at most 3 s) for world time, then sets the idle-coin clock. Nothing starts it.
    engine::Routine ICheckEvent();
    // Whether start-up ends on the home screen (a player past the tutorial matches).
    bool GoesHome();
    void FinalBranch();

    // The play entry of the home screen and of every view that plays a chosen map.
    // Without a network, a player who still sees adverts gets the offline offer;
    // a pending mini game takes over; otherwise the match starts at the end of the frame.
    void PlayGame(const std::string& playerName, const std::string& fishId, const std::string& bladeId,
                  const std::string& mapId);
    // Whether a press of Play only opens the offline offer.
    bool IsOfflineOffer() const;
    // Retry: the saved selections again (the offline offer case goes home instead).
    void Replay();
    void ContinueEndless();
    // A tutorial match: the remote list's fish for the matches played so far.
    void RestartGamePlayWithNewSkin();
    // Prepare and load a match from CurrentSession; a second call while one is
    // loading is ignored.
    void ShowGamePlay();
    void ShowGamePlayEndless();
    void PlayMiniGame(const std::string& miniGameName);
    bool CheckMiniGame() const;
    // Whether the scene of a mini-game id ("Minigame4_1" plays in "Minigame4") is in this build.
    bool HasMiniGameScene(const std::string& miniGameName) const;
    // Leave for the menu scene and open the home screen or the shop.
    void Home();
    void Shop();
    // The mega pack's content: every fish, blade and trail (mini-game rewards
    // aside) passed and owned, every pack but the coin packs recorded, 100 road
    // fragments, the road refreshed, saved at once.
    void UnlockAllConten();
    // --- Online rooms (game_service_online.cpp) ---
    void TryDisconnect();
    void SceneToLobby();
    void StartLobby();
    void OpenWaitingRoom();
    void CloseWaitingRoom();
    void ForceReturnLobby();
    void StartMultiplayer();
    void SetShowLoadingLevel();
    void SetHideLoadingLevel();
    void RemoveShowLoadingLevel();
    void RemoveHideLoadingLevel();
    void OnLoadLevelMultiplayer(const std::vector<std::string>& botNamesJson);
    void OnFinishLoadLevelMultiplayer();
    void ShowGamePlayMultiplayer();
    void DisconnectToHome();
    // Whether a match started from a room plays here; the home screen shows its
    // Online button only then.
    static bool OnlineMatchReady();
    // Seconds from the start of a room match until it counts as overdue.
    static constexpr double kOnlineStartSeconds = 15.0;
    // The one scene loader: replaces the loaded scenes, then calls back.
    engine::Routine ILoadScene(std::string sceneName, engine::Callback<> onCompleteCallback);

private:
    engine::Routine IServiceProcessing();
    engine::Routine ICheckBeforePlay(std::string playerName, std::string fishId, std::string bladeId, std::string mapId);
    engine::Routine IStartLoadGamePlay();
    engine::Routine IGoToMain(int view);
    engine::Routine WaitLoading(std::string scene);
    engine::Routine ISceneToLobby();
    engine::Routine IWaitOnlineStart();
    engine::CallbackId disconnectListener_ = 0;
    void OpenLobby(const std::string& forceLeaveMsg);
    void PrepareMatch(bool endless);
    void ReportFailure(const char* tag, const std::exception& ex);
    bool TutorialFlag(std::optional<bool>& cache, const char* key);
    void SetTutorialFlag(std::optional<bool>& cache, const char* key, bool value);

    std::optional<bool> isFinishTutorial_, isFinishTutorialSnowBall_, isFinishMinigame1_, isFinishMinigame2_,
        isFinishMinigame3_, isFinishMinigame4_, isFinishMinigame5_, isFinishMinigame8_;
    bool updateCheckDone_ = true;
};
