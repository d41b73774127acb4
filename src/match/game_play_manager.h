#pragma once
// The match driver: one per load of the gameplay scene, started by the coordinator
// through Init. It owns the match state and announces its changes, runs the clock,
// steers the player's fish, keeps the arena stocked with energy algae, keeps the
// table and ranking of every fish, decides the outcome, books the results and
// clears the arena.
#include "data/fish_point.h"
#include "data/map_data.h"
#include "data/match_enums.h"
#include "data/skill_enum.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "framework/gui/gui_types.h"
#include "framework/singleton/singleton_mono.h"
#include "match/fish_table.h"
#include "match/match_hud.h"
#include "match/match_ranking.h"
#include "match/match_results.h"
#include "match/match_revive.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

class CameraController;
class CoinGameplayManager;
class CoinPoinFloating;
class EnvironmentManager;
class FishBehavior;
class PlayerController;
class PointFloating;
class UIGamePlay;
class UIRanking;
class UITutorial;

class GamePlayManager : public SingletonMono<GamePlayManager> {
public:
    GFRAMEWORK_TYPE_NAME(GamePlayManager)

    // Steps of the first-match tutorial as its overlay reports them.
    enum TutorialStep : int { step1_gameplay = 0, step2_joystick = 1, step3_btnrush = 2, step4 = 3, finishTutorial = 4 };

    // Raised with the player's kill count after each of the player's kills.
    engine::Event<int> PlayerUpdateSkillAction;
    // Raised by the state setter with the new state.
    engine::Event<GameState> OnGameStateChanged;
    // The blade-skill cooldown widget listens: its timer is made ready after every
    // revive (whether or not a skill effect was running), and its slider emptied
    // when the relic skill button comes back.
    engine::Event<> OnSkillTimerReady;
    engine::Event<> OnSkillSliderReset;

    engine::Ref<PlayerController> Player;
    // The last draw of this run: the multiple drawn (0 when declined), what it
    // multiplied, and the player's coins and heads before and after.
    struct LuckyDrawRecord {
        int multiple = 0;
        int type = 0;
        int coinsBefore = 0, coinsAfter = 0, headsBefore = 0, headsAfter = 0;
    };
    static LuckyDrawRecord& LastLuckyDraw();
    engine::Ref<UIGamePlay> UIGame;
    engine::Ref<::UIRanking> UIRanking;
    engine::Ref<::UITutorial> UITutorial;
    engine::Ref<PointFloating> PlayerPointWhenKill;
    engine::Ref<CoinPoinFloating> CoinPoinShow;
    engine::Ref<CoinGameplayManager> CoinManager;

    int EnergyCount = 0;
    // Every fish of the match by id ("0" is the offline player, bots from "100").
    FishTable<engine::Ref<FishBehavior>> PlayerList;
    int PlayerRanking = 0;

    // --- State, clock and mode (driver) ---
    GameState CurState() const { return curState; }
    // Stores a new state, mirrors it to the coin spawner and raises OnGameStateChanged;
    // the same state again does nothing.
    void CurState(GameState value);
    // The session's map record, looked up once.
    const MapData& CurMapData();
    float TimeGamePlay() const { return timeGamePlay; }
    float TotalTimeGamePlay() const { return totalTimeGamePlay; }
    // Once the match is decided (won, lost or abandoned), deaths and revives of the
    // player are ignored: fish ask this before they call Lose or a revive.
    bool IsOutcomeDecided() const { return outcomeDecided || isClearAll; }

    void Init();
    void SetTimeWin(float time);
    float GetMaxScaleSpeed() const;
    glm::vec2 GetPlayerPos() const;
    void EngergyDestroy();
    void CoinDestroy();
    void ChestDestroy();
    void UpdatePlayerEnergy(float current, float max);
    void UpdatePlayerCoin(int coin);
    void UpdatePlayerKill(int kill, int curCombo);
    void ToggleUIInput(bool isOn);

    // --- Player and input ---
    void CreatePlayer();
    void SetIconSkill();
    void MoveByJoystick();
    void OnRushAction(bool isActive);
    void OnPushAction(bool isActive);
    void OnSkillBladeAction();
    // The player's blade skill ran out: the skill button's cooldown starts, and the
    // energy bar comes back after the engine heart.
    void OnPlayerBladeSkillEnded(SkillsBladeEnum skill);
    // Pointer steering, for a browser build on a computer only: the phone build
    // never turns it on, and then the joystick steers.
    bool IsUseMouseControl = false;
    bool isMouseDown = false;
    void MoveByMouse();
    void RushByMouse();
    void PushByMouse();

    // --- Fish table and ranking ---
    void AddPlayer(const std::string& id, engine::Ref<FishBehavior> fish);
    void RemovePlayer(const std::string& id);
    void NotifyPointChanged(const std::string& id, float point = 0, bool isRefresh = false);
    void RemoveAllPlayer();

    // --- Death, revive and outcome ---
    void WaitingContinue();
    void Lose(bool isDead);
    bool IsShowRevive();
    void RevivePlayer();
    void ReviveFromPassiveSkill();
    void CheckDiamondReviveForPayUser();
    void CheckFirstWin();
    void EnableReviveCharm(bool isOn);
    bool IsWaitForMiniFish();
    bool IsWaitForMiniFishFirstBonus();
    void AddRandomMiniFish();
    int DiamondUserPayForRevive() const { return diamondUserPayForRevive; }

    // --- Start sequence ---
    void OnFinishTutorial(int step, bool isPauseGame);
    void ShowUIWithState(GameState state);

    // --- Results and clean-up ---
    void UpdateEndGame(bool isWin);
    void ShowEndGame(bool isWin);
    void ShowEndgameEndless(bool isDead);
    void ShowFullAds(engine::Callback<> onCloseCallback);
    bool IsShowAds();
    bool IsShowTry();
    bool IsShowOffer() const { return !tryFishId.empty(); }
    void DoubleFishHeadCollected();
    void ContinuePlayerWithNewSkin(const std::string& fishId);
    void ClearAll();
    bool IsClearAll() const { return isClearAll; }
    // Whether this match's results were written to the saved document.
    bool IsResultBooked() const { return resultBooked; }

    void OnCreated() override;
    void Update() override;

    // Public for the tests and the playtest's dump.
    GameState curState = GameState::Ready;
    std::optional<MapData> curMapData;
    engine::Ref<EnvironmentManager> envScript;
    float timeGamePlay = 0;
    float totalTimeGamePlay = 0;
    int totalRevive = 0;
    bool isReviveByReviveCharm = false;
    SkillsBladeEnum skillBlade = SkillsBladeEnum::None;
    float cooldownBladeSkill = 0;
    int payUserReviveCount = 0;
    int diamondUserPayForRevive = 0;
    bool isClearAll = false;
    bool isShowEndGameEffect = false;
    std::string tryFishId;

    // The snowball map: the blade level the chooser gave the player (0 without a
    // buff, -1 before the chooser answered or off that map); sets the level's blade,
    // buff and kill sound on the player's fish (0: no buff).
    int snowBladeLevel = -1;
    void SetPlayerSnowBlade(int level);

    // The longest wait for an interstitial's report before the results go on.
    static constexpr double kFullAdsWait = 30.0;
    // Real seconds the match waits for the skipped revive popup to finish closing.
    static constexpr double kReviveCloseWait = 2.0;

private:
    engine::Routine IStartGame();
    engine::Routine ILoseProcess(bool isDead);
    engine::Routine IShowFullAds();
    engine::Routine ITimedOutcome(bool isDead);
    engine::Routine ILoseEndless(bool isDead);
    // The snowball map's tutorial and blade chooser, awaited by the match start.
    engine::Routine ISnowBallPreMatch();
    // The endless explanation and first companion before play (game_play_manager_endless.cpp).
    engine::Routine IEndlessStart();
    void FindSceneParts();
    void SetMatchClock();
    void CreateEnergy();
    void EndPlayerBladeEffects();
    void ShowMiniFishBonus(engine::Callback<> onClose);
    // Opens a view when the view manager is there (a headless driver has none).
    static void ShowView(int id, const GFramework::GUI::GUIParams& parameters = {});
    bool IsEndlessMode() const;
    // The beats shared by the timed and the endless outcomes.
    engine::Routine IWinBeat(MatchHud::Notice notice);
    engine::Routine IGameOverBeat();
    engine::Routine IEndGameAds();
    // The lucky draw after a timed match while its season runs (every few matches):
    // the drawn multiple multiplies the player's coins or heads before the results.
    bool LuckyDrawDue();
    engine::Routine IShowLuckyDraw();

    bool outcomeDecided = false;
    bool loseRunning = false;
    bool resultBooked = false;
    bool resultChosen = false;
    bool isReviveShowing = false;
    bool isReviveAccepted = false;
    bool waitForMiniFishPopup = false;
    bool fullAdsClosed = false;
    double startRealTime = 0;

    friend class MatchHud;
    friend class MatchRanking;
    friend class MatchRevive;
    friend class MatchResults;
    MatchHud hud_{*this};
    MatchRanking ranking_{*this};
    MatchRevive revive_{*this};
    MatchResults results_{*this};
};
