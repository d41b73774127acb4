#pragma once
// The bubble cut: each stage of a level is a large bubble holding the fish, buffs
// (points added or multiplied) and enemy fish. The player swipes straight across
// a bubble to cut it in two, sorting its contents by the side of the cut; when the
// stage's cuts are used up, the bubble that holds the fish resolves: the fish eats
// its buffs, then fights one enemy (the boss when there is one), the one with more
// points winning (a tie loses). The last stage holds the boss.
//
// As in the other mini games every piece finds the objects it works with by name
// when the scene starts (lists are names separated by spaces), so a level is
// authored in the scene file.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "framework/singleton/singleton_mono.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Camera2D;
class CircleCollider2D;
class Label;
class Object;
class ParticleSystem;
class RigRenderer;
}  // namespace engine

enum class Mini8State { DrawCut = 0, Check = 1, Decide = 2, Lose = 3, Win = 4 };
enum class Mini8ItemType { Enemy = 0, Buff = 1 };
enum class Mini8Emotion { Normal = 0, Sad = 1, Happy = 2 };

const char* Mini8StateName(Mini8State s);

class Mini8UIControler;
class Mini8InputManager;
class Mini8BaldeManager;
class Mini8Tutorial;
class Mini8LevelControler;
class Mini8PlayerControl;
class Mini8CameraControl;
class Mini8DottedLine;
class Mini8BotControler;
class Mini8Bubble;

namespace Mini8 {
// Splits a list of names written with spaces.
std::vector<std::string> Names(const std::string& list);
// The object of that name in the scene, or null with the missing name logged.
engine::Object* Find(engine::Engine& engine, const std::string& name, const char* who);
// Moves an object under a new parent keeping where it stands and how large it looks.
void AttachKeepWorld(engine::Object& object, engine::Object* parent);

// One hit of a ray cast against the round colliders of the scene.
struct RayHit {
    engine::CircleCollider2D* collider = nullptr;
    glm::vec2 point{0};
    float distance = 0;
};
// The active round colliders on the layers of `layerMask` that the ray from
// `origin` along `direction` meets within `length`, nearest first; a ray that
// starts inside a collider meets it where it starts.
std::vector<RayHit> Raycast(engine::Engine& engine, glm::vec2 origin, glm::vec2 direction, float length,
                            int layerMask, bool hitTriggers);
// Which side of the cut from `left` to `right` a point lies on: true for the
// side its quarter turn counter-clockwise points to, whatever the cut's slope.
bool IsOnUpperSide(glm::vec2 left, glm::vec2 right, glm::vec2 point);
}  // namespace Mini8

// ---------------------------------------------------------------- the manager
#define MINI8_MANAGER_FIELDS(F)                  \
    F(std::string, Levels, "")                   \
    F(std::string, LineDrawerName, "LineDrawer") \
    F(std::string, CameraName, "Cam8")           \
    F(float, TimeDelay, 4.0f)

class Mini8Manager : public SingletonMono<Mini8Manager> {
public:
    GFRAMEWORK_TYPE_NAME(Mini8Manager)
    // The scene's manager, or null outside the scene (never a stand-in).
    static Mini8Manager* Current() {
        if (singleton) return singleton.Get();
        return engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<Mini8Manager>() : nullptr;
    }
    ENGINE_FIELDS(Mini8Manager, MINI8_MANAGER_FIELDS)

    static inline engine::Event<Mini8State> OnMini8StateChanged;

    engine::Ref<Mini8UIControler> UiControl;
    engine::Ref<Mini8InputManager> InputManager;
    engine::Ref<Mini8BaldeManager> LineDrawer;
    engine::Ref<Mini8Tutorial> TutorialControl;
    std::vector<engine::Ref<Mini8LevelControler>> ListLevelControlers;

    int CurrentLevel = 0;
    Mini8State CurrentState = Mini8State::DrawCut;
    engine::Ref<Mini8LevelControler> CurenLevelScript;
    float timeCount = 0;
    bool isShowMidGameTutorial = false;
    int countDraw = 0;
    int currentBubble = 0;
    // The game reached its outcome (a win or a loss): no later state is taken.
    bool isOutcome = false;
    int stateChanges = 0;

    void OnFirstFrame() override;
    void Update() override;
    void OnDestroyed() override;

    void UpdateMini8State(Mini8State newState);
    void Init();
    void Win();
    void Lose();
    void Decide();

private:
    engine::Routine IStart();
};

// ---------------------------------------------------------------- the level
// One stage: its cuts, where the fish starts, the camera's place and size, and
// whether it is the boss stage (the last).
struct Mini8LevelData {
    int Bubble = 0;
    int CountLine = 1;
    engine::Ref<engine::Object> PostionStart;
    engine::Ref<engine::Object> PosCam;
    int CameraSize = 9;
    bool isFinal = false;
};

// Stages are written "cuts start camera size final" separated by ';', e.g.
// "1 L1_Start1 L1_Cam1 9 0; 0 L1_Start2 L1_Cam2 10 1".
#define MINI8_LEVEL_FIELDS(F)                 \
    F(int, Level, 1)                          \
    F(std::string, PlayerName, "")            \
    F(std::string, Stages, "")                \
    F(std::string, BubbleParents, "")

class Mini8LevelControler : public engine::Component {
public:
    ENGINE_FIELDS(Mini8LevelControler, MINI8_LEVEL_FIELDS)

    engine::Ref<Mini8PlayerControl> Player;
    engine::Ref<Mini8CameraControl> CamCotrol;
    std::vector<Mini8LevelData> LevelDatas;
    std::vector<engine::Ref<engine::Object>> ListBubbleParent;

    Mini8LevelData currentLevelDatas;  // a default record (not final) before the first stage
    int currentLineCount = 0;
    int currentLevelDatasIndex = 0;
    bool isBossDead = false;
    bool isTheLastBubble = false;
    // Whether the level names every object it needs; one that does not is logged
    // and plays nothing (Skip still leads out).
    bool complete = false;

    bool Resolve();
    void Init();
    void UpdataLevelDatas(int index);
    void UpdateLineCount();
    void Decide();
    void OnplayerCompeleteMove();
    void NextBubble();
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine IMoveToNextBubble();
    bool moving_ = false;
};

// ---------------------------------------------------------------- the swipe
#define MINI8_BLADE_FIELDS(F)                    \
    F(std::string, DottedLineName, "DottedLine") \
    F(std::string, contactLayers, "Bubble")      \
    F(bool, hitTriggers, true)

class Mini8BaldeManager : public engine::Component {
public:
    ENGINE_FIELDS(Mini8BaldeManager, MINI8_BLADE_FIELDS)

    engine::Ref<Mini8DottedLine> DottedLine;
    // What the two rays of a swipe meet: the layers (from contactLayers) and
    // whether trigger colliders count.
    struct ContactFilter2D {
        int layerMask = 0;
        bool useTriggers = true;
    } contactFilter2D;
    std::vector<Mini8::RayHit> results_1, results_2;
    glm::vec3 startPos{0}, endPos{0}, tempPos{0};
    bool canDraw = false;
    bool isDrawing = false;
    // A cut is being split: swipes wait until the bubble has finished.
    bool isWaitingSplit = false;
    std::function<void()> OnEndDraw;
    int countedSwipes = 0;   // swipes that cost a cut
    int ignoredSwipes = 0;   // swipes that cost nothing
    std::string lastResult;  // what the last swipe came to

    glm::vec3 StartPos() const { return startPos; }
    glm::vec3 EndPos() const { return endPos; }

    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Update() override;

    void ChangeState(Mini8State newState);
    void BeginDraw();
    void Draw();
    void EndDraw();
    static bool CheckDistance(glm::vec3 start, glm::vec3 end, float dis);
    void DrawLine();
    void CheckHit();
    void CheckLineCount();
    void ClearLine();

private:
    glm::vec3 Pointer() const;
    engine::CallbackId stateHandler_ = 0;
};

// ---------------------------------------------------------------- the bubbles
class ISplitable {
public:
    virtual ~ISplitable() = default;
    virtual void Split(glm::vec2 start, glm::vec2 end, glm::vec2 mousePosStart, glm::vec2 mousePosEnd,
                       std::function<void()> onCompleteSplit) = 0;
};

#define MINI8_BUBBLE_FIELDS(F)              \
    F(int, Index, 0)                        \
    F(bool, CanCut, true)                   \
    F(bool, isMainBubble, false)            \
    F(std::string, Enemies, "")             \
    F(std::string, Buffs, "")               \
    F(std::string, Slots, "Mini8Slots")     \
    F(std::string, SubBubbles, "")          \
    F(std::string, BreakEffect, "")

class Mini8Bubble : public engine::Component, public ISplitable {
public:
    ENGINE_FIELDS(Mini8Bubble, MINI8_BUBBLE_FIELDS)

    engine::Ref<engine::CircleCollider2D> circleCollider;
    engine::Ref<engine::ParticleSystem> BubbleBrakeEffect;
    engine::Ref<engine::Object> BubbleRender;
    std::vector<engine::Ref<Mini8BotControler>> ListEnemy, ListBuff;
    std::vector<engine::Ref<engine::Object>> ListPosInbubble;
    engine::Ref<Mini8Bubble> SubBubble1, SubBubble2;

    std::vector<engine::Ref<engine::Object>> GroupOb_1, GroupOb_2;
    glm::vec2 startCut{0}, endCut{0}, findPos{0}, perpendicularVector{0};
    engine::Ref<Mini8PlayerControl> player;
    std::function<void()> completeSplit;
    bool isCompleteBuff = false;
    bool isCompleteCommbat = false;
    bool isCutFromLeft = false;
    bool isSplitting = false;  // between a cut's start and its end
    int resolutions = 0;       // how many times it decided (once)

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    bool WantsUpdate() const override { return false; }

    void Split(glm::vec2 start, glm::vec2 end, glm::vec2 mousePosStart, glm::vec2 mousePosEnd,
               std::function<void()> onCompleteSplit) override;
    void CheckBubble(Mini8State newState);
    bool IsInside(glm::vec2 pos) const;
    bool IsPlayerInside();
    Mini8PlayerControl* GetPlayer();
    void CheckGroup();
    void CheckSide(engine::Object& gameObject);
    void CheckWhereItCut();
    void RunAnimSplitBubble();
    static float UpdatePubbleSize(Mini8Bubble& bubble, int objectCount);
    void UpdateItemPos();
    void OffMainBubble();
    void RunEffectBubbleBreak();
    void CompleteEatBuff();
    void CompleteCombat();
    void ResetSubBubblePos(glm::vec2 newPos) { (void)newPos; }
    float Radius() const;

private:
    void Link();
    engine::Routine ISplit();
    engine::Routine IResolve();
    engine::Routine IBuff();
    engine::Routine ICombat();
    bool linked_ = false;
    engine::CallbackId stateHandler_ = 0;
};

// Marks the prepared halves of a bubble; they are bubbles in every other way.
class Mini8SubBubble : public Mini8Bubble {
public:
    GFRAMEWORK_TYPE_NAME(Mini8SubBubble)
};

// ---------------------------------------------------------------- the actors
#define MINI8_BOT_FIELDS(F)                    \
    F(std::string, Type, "Enemy")              \
    F(float, MoveTime, 0.8f)                   \
    F(bool, isBoss, false)                     \
    F(int, currentPoint, 10)                   \
    F(int, Multiple, 0)

class Mini8BotControler : public engine::Component {
public:
    ENGINE_FIELDS(Mini8BotControler, MINI8_BOT_FIELDS)
    Mini8ItemType ItemType() const { return Type == "Buff" ? Mini8ItemType::Buff : Mini8ItemType::Enemy; }

    engine::Ref<engine::Object> BodyRenderer, BotBody, textPoint;
    engine::Ref<engine::RigRenderer> rig;
    engine::Ref<engine::Object> taget;
    glm::vec2 dir{0};
    glm::vec3 rootAngle{0}, rendererAngle{0};
    std::function<void()> onFinishCombat;
    engine::Ref<Mini8PlayerControl> player;
    engine::TweenRef tCountPoint, tMove, tScale;
    int lastPoint = 0;
    bool eaten = false;  // a buff swallowed, or an enemy beaten

    void OnFirstFrame() override;
    bool WantsUpdate() const override { return false; }

    void Combat(std::function<void()> onCompleteCombat, Mini8PlayerControl& fish);
    void MoveToPos();
    void AddPointToPlayer();
    void AddPointToBot();
    void ScaleBody(float scale, float time);
    void OnStartCountDown(int countPoint);
    void UpdateTaget(engine::Object* newTaget) { taget = newTaget; }
    bool IsPlayerPointLarger() const;
    void Face(glm::vec2 to);

private:
    engine::Routine IPlayerWin();
    engine::Routine IPlayerWinBoss();
    engine::Routine IBotWin();
    engine::Routine IBotWinBoss();
};

#define MINI8_PLAYER_FIELDS(F)                 \
    F(float, MoveTime, 1.0f)                   \
    F(int, currentPoint, 10)

class Mini8PlayerControl : public engine::Component {
public:
    ENGINE_FIELDS(Mini8PlayerControl, MINI8_PLAYER_FIELDS)

    engine::Ref<engine::Object> sadEye, happyEye, boneEffect, textPoint, bodyRenderer;
    engine::Ref<engine::ParticleSystem> effectUpgrade, effectCombat;
    engine::Ref<engine::RigRenderer> fishBody;

    bool isDead = false;
    int lastPoint = 0;
    std::function<void()> onFinishMoving;
    engine::TweenRef tCountPoint, tMove, tScale;
    std::vector<engine::Ref<Mini8BotControler>> listBuff;
    engine::Ref<engine::Object> taget;
    glm::vec2 dir{0};
    glm::vec3 rootAngle{0}, rendererAngle{0};
    bool isMoveToOtherBubble = false;
    engine::RoutineHandle combatEffect;
    int deaths = 0;  // how many times it died (once at most)

    void OnFirstFrame() override;
    bool WantsUpdate() const override { return false; }

    void MoveToPos(std::function<void()> completeMoveing, std::vector<engine::Ref<Mini8BotControler>> listObject,
                   bool isMoveToOtherBubble);
    void UpdatePoint();
    void OnStartCountDown(int countPoint);
    void PrepareAddPoint();
    void ShowFishDead();
    void PlayEffecUpgrade(bool isPlay);
    void PlayEffecCombat(bool isPlay);
    void FishEmotion(Mini8Emotion emotion);
    void UpdateTaget(engine::Object* newTaget) { taget = newTaget; }
    void UpdateDirection() {}
    void Face(glm::vec2 to);
    // The fish's body and points tag shown at a scale (0 hides them).
    void ScaleBody(float scale, float time);

private:
    engine::Routine IEatBuffs();
    engine::Routine IHideBones();
};

// ---------------------------------------------------------------- the views
class Mini8UIControler : public engine::Component {
public:
    static constexpr int kTags = 14;
    engine::Ref<engine::Object> victoryGo, loseGo, BossAppear, CountLine, btnSkip;
    engine::Ref<engine::Label> TxtCountLine;
    engine::RoutineHandle winEffect, loseEffect, bossAppearEffect;
    engine::TweenRef tPunch;
    int winPresented = 0, losePresented = 0;
    // The points over the fish and each item, placed over them every frame.
    engine::Ref<engine::Object> tags[kTags];
    engine::Ref<engine::Label> tagTexts[kTags];

    void Bind(engine::Binder& bind);
    void Update() override;
    void UpdateCountLine(int count);
    void OffCountLine();
    void StartBossAppearEffect();
    void StarWinEffect();
    void StarLoseEffect();
    void OnClickSkip();
    void OnClickHome();

private:
    engine::Routine IWin();
    engine::Routine ILose();
    engine::Routine IBossAppear();
    float countScale_ = 1;
    std::string shownText_[kTags];
};

class Mini8CameraControl : public engine::Component {
public:
    engine::Ref<engine::Camera2D> Cam8;
    engine::TweenRef tMove, tSize;
    void OnFirstFrame() override;
    bool WantsUpdate() const override { return false; }
    void MoveCam(engine::Object* taget, float orthoSize, float time, std::function<void()> onComplete);
};

class Mini8InputManager : public engine::Component {
public:
    engine::Ref<engine::Camera2D> Cam8;
    void OnFirstFrame() override;
    bool WantsUpdate() const override { return false; }
    glm::vec3 GetMouseWoldPosition() const;
};

#define MINI8_POOL_FIELDS(F) F(std::string, PreFabs, "mini8Dot")

class Mini8DotPools : public engine::Component {
public:
    ENGINE_FIELDS(Mini8DotPools, MINI8_POOL_FIELDS)
    engine::Ref<engine::Object> tempGo;
    bool isInit = false;
    std::vector<engine::Ref<engine::Object>> lisPRefabs;
    int created = 0;  // dots made so far
    bool WantsUpdate() const override { return false; }
    void InitPool();
    engine::Object* GetDotfromPool();
    void ReturnDotToPool(engine::Object* gO);
};

#define MINI8_DOTTED_FIELDS(F)                 \
    F(float, Size, 0.25f)                      \
    F(float, Delta, 0.55f)                     \
    F(std::string, Dot, "minigame8/dot")

class Mini8DottedLine : public engine::Component {
public:
    ENGINE_FIELDS(Mini8DottedLine, MINI8_DOTTED_FIELDS)
    engine::Ref<Mini8DotPools> DotPools;
    engine::Ref<engine::Object> HeadLine, EndLine;
    std::vector<glm::vec2> positions;
    std::vector<engine::Ref<engine::Object>> dots;
    void OnFirstFrame() override;
    bool WantsUpdate() const override { return false; }
    void DrawDottedLine(glm::vec2 start, glm::vec2 end);
    void DestroyAllDots();
    engine::Object* GetOneDot();
    void Render();
};

class Mini8Tutorial : public engine::Component {
public:
    engine::Ref<engine::Object> Step1, Step2, StepMidgame;
    bool isMidGameShowing = false;
    engine::Ref<Mini8LevelControler> script;
    bool WantsUpdate() const override { return false; }
    void Bind(engine::Binder& bind);
    void ShowStep1();
    void OnClickStep1();
    void OnClickStep2();
    void ShowStep2_1();
    void ShowStep2_2();
    void ShowStepMidgame();
    void OnClickMidGame();

private:
    bool step2Moving_ = false;
};
