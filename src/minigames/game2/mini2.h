/*
 * Declares a round as a chain of MiniGame2State values: the manager holds the current one, and the
 * level, bots, fish, countdown view and tutorial each declare a method that takes a state. The
 * static OnGameStateChange event is the state channel these classes share, which spares them
 * direct links to one another. Objects that do need each other are held through engine::Ref. The
 * field macros list the values a scene can set, and their names are turned into those references
 * at run time.
 */
#pragma once
// The shield drop: a defenceless fish rests on the sea floor. The player picks
// one of a level's shields, drags it over the fish and lets go; after a short
// countdown the shield falls under physics and a wave of bots swims in and rams
// it. The fish wins when no bot touches it before the attack countdown ends; the
// right shield dropped close to the fish snaps onto it and halves the attack.
//
// Pieces find the objects they work with by name when the scene starts (lists
// are names separated by spaces), so a level is authored in the scene file.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "framework/singleton/singleton_mono.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
// Names are enough here because the header only holds Refs, pointers and references to these
// types. A source file that uses a member of one must include that type's own header.
class Binder;
class Button;
class Camera2D;
class Collider2D;
class Label;
class Object;
class ParticleSystem;
class Renderer2D;
class Rigidbody2D;
class RigRenderer;
class Slider;
class SpriteRenderer;
}  // namespace engine

// Decide comes before the two outcomes, win and lose, so the end of an attack and its result are
// separate states. Handlers that take a state must cope with all eight values.
enum class MiniGame2State { InitPlayer = 0, InitLevel = 1, PlayerChoseShape = 2, PrepareAttack = 3, EnemyAttack = 4, Decide = 5, win = 6, lose = 7 };

class MiniGame2LevelControl;
class MiniGame2PlayerControl;
class UiMiniGame2;

// Each row is type, member name and default, and ENGINE_FIELDS in the class takes the whole table.
// An empty default, as for Levels, leaves the value to the scene.
#define MINI2_MANAGER_FIELDS(F)            \
    F(std::string, PlayerName, "Player")   \
    F(std::string, CameraName, "GPCam")    \
    F(std::string, Levels, "")

class MiniGame2Manager : public SingletonMono<MiniGame2Manager> {
public:
    GFRAMEWORK_TYPE_NAME(MiniGame2Manager)
    // The scene's manager, or null outside the scene (never a stand-in).
    static MiniGame2Manager* Current() {
        // The stored singleton is tried first. The search covers the time when it is unset but an
        // engine is running, and with no current engine the result is null, so callers must test
        // it.
        if (singleton) return singleton.Get();
        return engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<MiniGame2Manager>() : nullptr;
    }
    ENGINE_FIELDS(MiniGame2Manager, MINI2_MANAGER_FIELDS)

    static inline engine::Event<MiniGame2State> OnGameStateChange;

    engine::Ref<engine::Object> Player;
    engine::Ref<engine::Camera2D> GPCamera2;
    std::vector<engine::Ref<MiniGame2LevelControl>> ListLevel;
    // The member has the same name as its class. The leading :: picks the class, since inside this
    // class the plain name means the member.
    engine::Ref<::UiMiniGame2> UiMiniGame2;
    engine::Ref<MiniGame2LevelControl> LevelSript;
    MiniGame2State CurSate = MiniGame2State::InitPlayer;
    // Starts at 1, like the default of a level's Level field, whereas the ListLevel vector is
    // indexed from 0; keep the two counts apart.
    int curLevel = 1;

    void OnFirstFrame() override;
    void Update() override;
    void OnDestroyed() override;
    void UpDateGameState(MiniGame2State newState);
    // The pointer's place in the world (z = 0).
    glm::vec2 PointerWorld(glm::vec2 screen) const;

private:
    engine::Routine IStart();
    void Decide();
};

// The timings belong together. Six bots 1.6 apart have five gaps, 8.0 in all, which fits inside
// the default CountdowAttack of 10.0; seven need 9.6, and eight need 11.2 and no longer fit.
// Change Maxbot, TimeBetweenSpawn and CountdowAttack with that sum in mind.
#define MINI2_LEVEL_FIELDS(F)                         \
    F(int, Level, 1)                                  \
    F(int, Maxbot, 6)                                 \
    F(int, CorrectShape, 2)                           \
    F(float, CountdowBegin, 3.0f)                     \
    F(float, CountdowAttack, 10.0f)                   \
    F(float, TimeBetweenSpawn, 1.6f)                  \
    F(std::string, StartPositionName, "")             \
    F(std::string, SpawnShapePositionName, "")        \
    F(std::string, ShapeEndPositionName, "")          \
    F(std::string, EntranceName, "")                  \
    F(std::string, EffectSpawnName, "")               \
    F(std::string, EyeEffectName, "")                 \
    F(std::string, BotTemplate, "mini2Bot")           \
    F(std::string, BotParentName, "")                 \
    F(std::string, Shapes, "")

class MiniGame2Shape;

class MiniGame2LevelControl : public engine::Component {
public:
    ENGINE_FIELDS(MiniGame2LevelControl, MINI2_LEVEL_FIELDS)

    engine::Ref<engine::Object> StartPosition, SpawnShapePosition, ShapeEndPosition, Entrance, EyeEffect, botParent;
    engine::Ref<engine::ParticleSystem> EffectSpawn;
    std::vector<engine::Ref<MiniGame2Shape>> ListShapes;
    engine::Ref<MiniGame2Shape> SelectedShapeGo;
    // False until a choice has been judged, so a round with no shield chosen counts as not
    // correct.
    bool isCorrectShape = false;
    engine::Ref<engine::Rigidbody2D> playerRb;
    engine::Ref<engine::Object> fishGo;
    int countBot = 0;
    bool startSpawn = false;
    float countSpawnTime = 0;
    bool complete = false;  // every named object was found

    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

    void Resolve();
    void Init();
    void CreateShape(int _shapeNumber);
    // Takes a bare position and is const, so asking about a place changes nothing in the level.
    bool IsRightPlace(float x, float y) const;
    // Whether the chosen shape touches a collider its filter accepts.
    bool RandomPosAllow() const;
    void FreezeSelecedShape();
    void Prepare();
    void EnemyAttack();

private:
    void OnState(MiniGame2State state);
    void CreateBot();
    engine::Routine ISpawnEffect();
    // Identifies this component's handler on the static state event, so that exactly this one can
    // be removed again; 0 is the value before any subscription.
    engine::CallbackId stateHandler_ = 0;
};

// The default contactFilter holds two names, Default and Player, parted by a space, so a single
// name must not contain one.
#define MINI2_SHAPE_FIELDS(F)                 \
    F(int, ShapeNumber, 1)                    \
    F(std::string, contactFilter, "Default Player")

// Being a CollisionListener as well as a component is what lets the shield receive physics
// contacts through OnCollisionEnter2D.
class MiniGame2Shape : public engine::Component, public engine::CollisionListener {
public:
    ENGINE_FIELDS(MiniGame2Shape, MINI2_SHAPE_FIELDS)

    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::SpriteRenderer> ShapeRender;
    glm::vec3 offsetDrag{0};
    bool firstTouch = false;
    bool isplayingSound = false;
    engine::Ref<MiniGame2LevelControl> levelControl;
    bool dragging = false;

    void OnFirstFrame() override;
    void Update() override;
    void OnCollisionEnter2D(engine::Collider2D& other) override;
    // Colliders (other than its own) its shape touches, at most 10.
    std::vector<engine::Collider2D*> Overlapping() const;
    // Expects world units. A pointer position in screen units has to go through the manager's
    // PointerWorld first.
    bool ContainsPoint(glm::vec2 world) const;
    void SetColor(glm::vec4 c);

private:
    engine::Routine ISoundReset();
};

#define MINI2_BOT_FIELDS(F)                 \
    F(float, Speed, 6.0f)                   \
    F(float, beginForce, 6.0f)              \
    F(float, delayTimeAtBegin, 0.8f)        \
    F(float, delayTime, 0.8f)

class MiniGame2BotControl : public engine::Component, public engine::CollisionListener {
public:
    // Nested on purpose of scope: mini3.h has a global BotState with other members, where Attack
    // is 2 while here it is 3. Inside this class the plain name means this enum.
    enum class BotState { Start = 0, PushObstacle = 1, MoveToEntrance = 2, Attack = 3 };
    ENGINE_FIELDS(MiniGame2BotControl, MINI2_BOT_FIELDS)

    engine::Ref<engine::Rigidbody2D> Rb;
    engine::Ref<engine::Object> botRenderer;
    engine::Ref<engine::Object> taget;
    glm::vec3 dir{0};
    glm::vec3 rootAngle{0}, rendererAngle{0};
    BotState botCurState = BotState::Start;
    // A new bot begins with the delay on, unlike the fish, whose own delay flag starts false.
    bool delay = true;
    bool canMoveToEntrance = false;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Update() override;
    void FixedUpdate() override;
    void Init();
    void StopBot(MiniGame2State state);
    void OnCollisionEnter2D(engine::Collider2D& other) override;

private:
    // IBegin and ICoast are routines, so each can wait over several frames without blocking Update
    // or FixedUpdate, which go on running and must respect the flags in the meantime.
    engine::Routine IBegin();
    engine::Routine ICoast();
    engine::CallbackId stateHandler_ = 0;
};

class MiniGame2PlayerControl : public engine::Component, public engine::CollisionListener {
public:
    enum class Eyes { SadEye = 0, HappyEye = 1 };

    engine::Ref<engine::RigRenderer> bodyRenderer;
    engine::Ref<engine::Object> eyeHappyRenderer, eyeSadRenderer;
    engine::Ref<engine::Object> fishBone;
    engine::Ref<engine::Rigidbody2D> rb;
    bool isdead = false;
    glm::vec4 originColor{1, 1, 1, 1};
    bool delay = false;
    MiniGame2State gameState = MiniGame2State::InitPlayer;

    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    // There is no Update here: the fish reacts to state changes, collisions and its routines.
    // Adding per-frame work means changing this answer too.
    bool WantsUpdate() const override { return false; }
    void ShowAction(MiniGame2State state);
    void ShowEye(Eyes eye);
    void OnCollisionEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine IFlash();
    engine::Routine ILoss();
    engine::CallbackId stateHandler_ = 0;
};

class UiMiniGame2 : public engine::Component {
public:
    engine::Ref<engine::Label> txtCountdown;
    engine::Ref<engine::Slider> sliderCountdown;
    engine::Ref<engine::Object> popupCountdown, victoryGo, loseGo, SkipButton;
    std::vector<engine::Ref<engine::Button>> listButtons;
    // The countdown value is kept as a member beside its tween, so it lives as long as the view
    // and not just for one call of CountDown.
    float curCountdown = 0;
    engine::TweenRef tCountdown;
    // Each ending keeps its own handle, so one routine can be followed or stopped without touching
    // the other.
    engine::RoutineHandle winEffect, loseEffect;
    int winPresented = 0, losePresented = 0;  // how many times each ending began

    void Bind(engine::Binder& bind);
    void OnEnabled() override;
    void OnDisabled() override;
    bool WantsUpdate() const override { return false; }
    void DisaBleItem(MiniGame2State state);
    void ShowCountDown(MiniGame2State state);
    void ShowEndGame(MiniGame2State state);
    void OnSkipClicked();
    void OnClickHome();
    // The three handlers take no argument and supply the number themselves, counting from 1 as
    // ShapeNumber does by default: OnShape2 calls Choose(2), the number that is also
    // CorrectShape's default. A fourth shield button would need a handler of its own.
    void OnShape1() { Choose(1); }
    void OnShape2() { Choose(2); }
    void OnShape3() { Choose(3); }

private:
    void Choose(int n);
    void CountDown(float d);
    engine::Routine IWin();
    engine::Routine ILose();
    engine::CallbackId stateHandler_ = 0;
};

// The tutorial is a separate view with its own subscription, so it follows the round through the
// state event and holds no reference to the manager or the level.
class MiniGame2Tutorial : public engine::Component {
public:
    engine::Ref<engine::Object> Step1, Step2;
    void Bind(engine::Binder& bind);
    void OnEnabled() override;
    void OnDisabled() override;
    bool WantsUpdate() const override { return false; }
    void ShowTutorial(MiniGame2State state);
    void OnLickStep_1();

private:
    engine::CallbackId stateHandler_ = 0;
};
