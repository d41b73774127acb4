#pragma once
// The drawn shield: a fish waits in a corridor of rooms closed by doors. At each
// door a wave of enemies comes in, the player draws one line that becomes a solid
// wall, and after a countdown the enemies charge for six seconds. Untouched, the
// fish swims through the opened door to the next room; after the last wave it
// beats the boss. One touch of an enemy loses.
//
// Every piece finds the objects it works with by name when the scene starts
// (lists are names separated by spaces), so a level is authored in the scene file.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "engine/world/renderer_2d.h"
#include "framework/singleton/singleton_mono.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Camera2D;
class Label;
class Object;
class ParticleSystem;
class Rigidbody2D;
class RigRenderer;
class Slider;
class SpriteRenderer;
class Binder;
class Animator;
class CircleCollider2D;
}  // namespace engine

enum class Mini3State { Init = 0, CreateBot = 1, DrawShape = 2, FishAttack = 3, Decide = 4, Win = 5 };
enum class BotState { Begin = 0, MoveToPos = 1, Attack = 2, Stop = 3 };
enum class BossStateMini3 { Idle = 0, Bite = 1, Dead = 2 };
enum class Emotion { Normal = 0, Sad = 1, Happy = 2 };

class Mini3PlayerControl;
class Mini3UIControl;
class Mini3Tutorial;
class Mini3LevelControl;
class Mini3Line;

// Splits a list of names written with spaces.
std::vector<std::string> Mini3Names(const std::string& list);
// The object of that name in the scene, or null with the missing name logged.
engine::Object* Mini3Find(engine::Engine& engine, const std::string& name, const char* who);

// ---------------------------------------------------------------- the manager
#define MINI3_MANAGER_FIELDS(F)                 \
    F(std::string, PlayerName, "Player")        \
    F(std::string, CameraName, "GPCam")         \
    F(std::string, Levels, "")                  \
    F(float, WaitTutorialTime, 4.0f)

class Mini3Manager : public SingletonMono<Mini3Manager> {
public:
    GFRAMEWORK_TYPE_NAME(Mini3Manager)
    // The scene's manager, or null outside the scene (never a stand-in).
    static Mini3Manager* Current() {
        if (singleton) return singleton.Get();
        return engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<Mini3Manager>() : nullptr;
    }
    ENGINE_FIELDS(Mini3Manager, MINI3_MANAGER_FIELDS)

    static inline engine::Event<Mini3State> OnMini3StateChanged;

    engine::Ref<Mini3PlayerControl> Player;
    engine::Ref<Mini3UIControl> UiControl;
    engine::Ref<Mini3Tutorial> TutorialControl;
    engine::Ref<engine::Camera2D> GpCamMini3;
    std::vector<engine::Ref<Mini3LevelControl>> ListLevelcontrol;

    int CurrentLevel = 0;
    engine::Ref<Mini3LevelControl> CurrentLevelScrt;
    Mini3State CurrentState = Mini3State::Init;
    bool isFinishTutorial = true;
    bool isShowTutorialStep2 = false;
    float countTime = 0;

    void OnFirstFrame() override;
    void Update() override;
    void OnDestroyed() override;

    void UpdateMini3State(Mini3State newstate);
    void CreateBot();
    void FishAttack();
    void Decide();
    void Win();
    void Init();

private:
    engine::Routine ITutorial();
    engine::Routine IStart();
};

// ---------------------------------------------------------------- the line
// The drawn line: a polyline of constant width, solid as a chain of circles (one
// per point) and boxes (one per segment), one body with continuous collision.
// Made from the line template, which sets how the body moves.
class Mini3LineRenderer;

class Mini3Line : public engine::Component, public engine::CollisionListener {
public:
    engine::Ref<Mini3LineRenderer> lineRender;
    engine::Ref<engine::Rigidbody2D> lineRb;
    int pointCount = 0;
    float pointMinDistance = 0.1f;
    float circleCollider2DRadius = 0.1f;
    std::vector<glm::vec2> points;  // local to the line's object
    bool isplayingSound = false;

    void OnCreated() override;
    void AddPoint(glm::vec2 newPoint);  // a world point
    glm::vec2 GetLastPoint() const;     // in world units
    void SetLineWidth(float width);
    void UsePhysic(bool usePhysic);
    struct Gradient {
        glm::vec4 start, end;  // at the first point and at the last
    };
    void SetLineColor(const Gradient& colorGradient);
    void SetPointMinDistance(float distance) { pointMinDistance = distance; }
    bool WantsUpdate() const override { return false; }
    void OnCollisionEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine ISoundReset();
};

// Draws a line's points as one stroke of round joints, a dark rim under a
// bright core whose colour runs from the first point to the last.
class Mini3LineRenderer : public engine::Renderer2D {
public:
    std::vector<glm::vec2> positions;  // local to the object
    float width = 0.2f;
    glm::vec4 startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    void Draw(engine::WorldDrawContext& ctx) override;
    bool LocalBounds(engine::Rect& out) const override;
    bool WantsUpdate() const override { return false; }
};

#define MINI3_LINE_DRAWER_FIELDS(F)                      \
    F(std::string, linePreFab, "mini3Line")              \
    F(float, linePointMinDistance, 0.25f)                \
    F(float, lineWidth, 0.45f)                           \
    F(glm::vec4, lineColor, glm::vec4(1, 0.93f, 0.55f, 1)) \
    F(glm::vec4, lineColorEnd, glm::vec4(1, 0.6f, 0.25f, 1)) \
    F(std::string, canDrawOverLayer, "Stoper")

class Mini3LineDrawer : public engine::Component {
public:
    ENGINE_FIELDS(Mini3LineDrawer, MINI3_LINE_DRAWER_FIELDS)

    engine::Ref<engine::Camera2D> GPcam;
    int canDrawOverLayerIndex = -1;
    engine::Ref<Mini3Line> currentLine;
    std::vector<engine::Ref<engine::Object>> lineCLone;
    bool canDraw = false;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void Update() override;

    void BeginDraw();
    void Draw();
    void EndDraw();
    void DestroyLine();
    void ChangeState(Mini3State state);

private:
    engine::Routine IDestroyLater();
    glm::vec2 PointerWorld() const;
    bool drawing_ = false;  // a press began the current line
    engine::CallbackId stateHandler_ = 0;
};

// ---------------------------------------------------------------- the level
#define MINI3_LEVEL_FIELDS(F)                 \
    F(int, Level, 1)                          \
    F(float, moveCamTime, 1.2f)               \
    F(std::string, BotManagerName, "")        \
    F(std::string, Doors, "")                 \
    F(std::string, CamPositions, "")

class Mini3BotManager;
class Mini3DoorControl;

class Mini3LevelControl : public engine::Component {
public:
    ENGINE_FIELDS(Mini3LevelControl, MINI3_LEVEL_FIELDS)

    engine::Ref<Mini3BotManager> botManager;
    std::vector<engine::Ref<Mini3DoorControl>> listdoor;
    std::vector<engine::Ref<engine::Object>> LisCamPos;
    int currentDoor = 1;
    engine::Ref<engine::Camera2D> _cam;
    // Whether the level names every object it needs; one that does not is logged
    // and plays no wave (Skip still leads out).
    bool complete = false;

    int CurrentDoor() const { return currentDoor; }
    void Resolve();
    void Init();
    void CamFollow(glm::vec2 endPos);
    void OpenDoor();
    void CompleteOpen();
    void OnPlayerReachTaget();
    void CreateBot();
};

#define MINI3_DOOR_FIELDS(F) F(int, doorNumber, 1)

class Mini3DoorControl : public engine::Component {
public:
    ENGINE_FIELDS(Mini3DoorControl, MINI3_DOOR_FIELDS)
    engine::Callback<> completeOpen;
    bool opened = false;
    void Opendoor(int door, engine::Callback<> onComplete);
    bool WantsUpdate() const override { return false; }
};

// One wave: the door it guards, its targets (the first is where the enemies
// finally charge) and its enemies.
#define MINI3_BOT_INFOR_FIELDS(F)               \
    F(int, DefendingDoor, 1)                    \
    F(std::string, ListRandomTaget, "")         \
    F(std::string, ListBot, "")

class Mini3BotControl;

class BotInfor : public engine::Component {
public:
    ENGINE_FIELDS(BotInfor, MINI3_BOT_INFOR_FIELDS)
    std::vector<engine::Ref<engine::Object>> targets;
    std::vector<engine::Ref<Mini3BotControl>> bots;
    bool Resolve();
    bool WantsUpdate() const override { return false; }
};

#define MINI3_BOT_MANAGER_FIELDS(F)            \
    F(std::string, BossName, "")               \
    F(std::string, FightEffectName, "")        \
    F(int, BossPoin, 100)

class Mini3BossBody;

class Mini3BotManager : public engine::Component {
public:
    ENGINE_FIELDS(Mini3BotManager, MINI3_BOT_MANAGER_FIELDS)

    engine::Ref<engine::Object> BossGo;
    engine::Ref<engine::ParticleSystem> FightEffect;
    engine::Ref<Mini3BossBody> BossBody;
    std::vector<engine::Ref<BotInfor>> ListBotInfor;
    int currentStep = 1;
    int botCount = 0;

    bool Resolve();
    void BotAppear();
    void BossAppear();
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine IBossFight();
};

#define MINI3_BOT_FIELDS(F)                    \
    F(float, Speed, 6.0f)                      \
    F(float, delayTime, 0.6f)                  \
    F(float, foreAtBegin, 3.0f)

class Mini3BotControl : public engine::Component, public engine::CollisionListener {
public:
    ENGINE_FIELDS(Mini3BotControl, MINI3_BOT_FIELDS)

    engine::Ref<engine::Rigidbody2D> Rb;
    engine::Ref<engine::Object> botRenderer;
    engine::Ref<engine::Object> taget;
    glm::vec3 dir{0};
    glm::vec3 rootAngle{0}, rendererAngle{0};
    bool delay = false;
    BotState currentBotState = BotState::Begin;
    std::vector<engine::Ref<engine::Object>> listTarget;
    std::function<void()> OnCompleteInit;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Update() override;
    void FixedUpdate() override;

    void Init(const std::vector<engine::Ref<engine::Object>>& listTranform, const std::function<void()>& Oncomplete);
    void AddForeAtBegin();
    void ChangeState(Mini3State state);
    void UpdateBotState(BotState newState) { currentBotState = newState; }
    void PlaySFX(const std::string& soundName);
    void OnCollisionEnter2D(engine::Collider2D& other) override;

private:
    void UpdateDir();
    engine::Routine IBounce();
    engine::Routine IFreezeLater();
    engine::CallbackId stateHandler_ = 0;
};

class Mini3BossBody : public engine::Component {
public:
    engine::Ref<engine::Object> txtScore;
    engine::Ref<engine::RigRenderer> skeletonAnim;
    int shownPoints = 0;  // what its score tag shows
    bool dead = false;
    void OnFirstFrame() override;
    void SetFishUnityAnim(BossStateMini3 state);
    void Init(int poin);
    bool WantsUpdate() const override { return false; }
};

// ---------------------------------------------------------------- the player
#define MINI3_PLAYER_FIELDS(F) F(float, Speed, 7.0f)

class Mini3Collectable;

class Mini3PlayerControl : public engine::Component, public engine::CollisionListener, public engine::TriggerListener {
public:
    ENGINE_FIELDS(Mini3PlayerControl, MINI3_PLAYER_FIELDS)

    std::vector<engine::Ref<engine::Renderer2D>> sprites;
    engine::Ref<engine::Object> sadEye, happyEye;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Object> textPoint;
    engine::Ref<engine::Object> boneEffect;
    engine::Ref<engine::Object> bodyRenderer;
    engine::Ref<engine::RigRenderer> fishBody;

    engine::Ref<engine::Object> taget;
    bool isDead = false;
    bool delay = false;
    bool isReachTaget = true;
    glm::vec4 originColor{1, 1, 1, 1};
    glm::vec2 dir{0};
    engine::Event<> OnReachTaget;
    int currentPoint = 100;
    bool isBite = false;  // the fish is biting a sushi
    int lastPoint = 100;
    int shownPoint = 100;  // what the points tag shows while it counts
    float timeCountToDes = 0;
    engine::TweenRef tCountPoint;

    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Update() override;
    void FixedUpdate() override;

    void SetNewTaget(engine::Object* newtaget, engine::Callback<> onReachTaget);
    void UpdatePoint(Mini3Collectable* collect, int bossPoin);
    void ChangeFishEmotion(Mini3State state);
    void FishEmotion(Emotion emotion);
    void ChangeFishColor(glm::vec4 color);
    void EndAnimBite();
    void OnCollisionEnter2D(engine::Collider2D& other) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void ShowPoint(int value);
    engine::Routine IDeath();
    engine::Routine IHitFlash();
    engine::CallbackId stateHandler_ = 0;
};

#define MINI3_COLLECTABLE_FIELDS(F)             \
    F(std::string, type, "Sushi")               \
    F(int, point, 20)                           \
    F(int, multiplePoin, 2)

class Mini3Collectable : public engine::Component, public engine::TriggerListener {
public:
    enum class CollectType { Sushi = 0, Treasure = 1 };
    ENGINE_FIELDS(Mini3Collectable, MINI3_COLLECTABLE_FIELDS)
    CollectType Type() const { return type == "Treasure" ? CollectType::Treasure : CollectType::Sushi; }
    bool IsTreasure() const { return Type() == CollectType::Treasure; }
    engine::Ref<engine::Animator> chesAnim;
    engine::Ref<engine::CircleCollider2D> cirCollider;
    std::vector<engine::Ref<engine::SpriteRenderer>> ListReward;
    bool taken = false;
    bool credited = false;  // counted in the player's points
    void OnFirstFrame() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void EatSushi();
    void EatTreasua();

private:
    engine::Routine IEat();
    engine::Routine IChestRewards();
    float baseY_ = 0;
    double bobSeconds_ = 1.2;
    double bobTime_ = 0;
};

// ---------------------------------------------------------------- the views
class Mini3UIControl : public engine::Component {
public:
    engine::Ref<engine::Object> victoryGo, loseGo, popupCountdown, btnSkip;
    engine::Ref<engine::Label> txtCountdown;
    engine::Ref<engine::Slider> sliderCountdown;
    engine::RoutineHandle winEffect, loseEffect;
    float curCountdown = 0;
    engine::TweenRef tCountdown;
    bool loseShown = false;
    int losePresented = 0;  // how many times the loss began (once)
    // The points over the fish and the boss's tag, placed over them each frame.
    engine::Ref<engine::Object> pointTag, bossTag;
    engine::Ref<engine::Label> txtPoint, txtBoss;

    void Bind(engine::Binder& bind);
    void Update() override;
    void ShowCountDown(float countDown);
    void StarWinEffect();
    void StarLoseEffect();
    void OnClickSkip();
    void OnClickHome();

private:
    engine::Routine IWin();
    engine::Routine ILose();
    int shownPoint_ = -1;
};

class Mini3Tutorial : public engine::Component {
public:
    engine::Ref<engine::Object> Step1, Step2;
    void Bind(engine::Binder& bind);
    void ShowStep1();
    void ShowStep2();
    void OnclickStep1();
    void OnclickStep2();
    bool WantsUpdate() const override { return false; }
};

// On the fish's drawn body: the end of its bite (a pass of its hit clip) tells
// the fish the bite is over.
class Mini3NemoAnimCallback : public engine::Component {
public:
    engine::Ref<Mini3PlayerControl> playerControl;
    void OnFirstFrame() override;
    void EndAnim();
    bool WantsUpdate() const override { return false; }
};
