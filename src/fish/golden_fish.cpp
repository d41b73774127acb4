/*
 * Runs one golden fish from Init until it goes back to its pool. Update counts down to the next
 * course, moves the position along the current direction and turns the model after it, while
 * LateUpdate places the off-screen arrow. Killed stops that movement, raises OnKilled and starts a
 * routine that drops the remains and returns the object after a short wait. The isInited flag
 * gates Update and Move, so nothing swims before Init, and a reused fish needs Init again.
 */
#include "fish/golden_fish.h"

#include "data/game_play_config.h"
#include "data/game_pool_manager.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/debug_log.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/fish_services.h"
#include "framework/utils/motion_math.h"
#include "framework/utils/utils.h"
#include "match/environment_manager.h"  // layering: a golden fish swims within the arena's bounds
#include "match/sushi_collect.h"  // layering: a caught golden fish leaves the arena's meat pickups

#include <algorithm>
#include <cmath>

namespace {

// Each state's trigger, and the clip of the fish's rig that plays it.
struct StateClip {
    FishState state;
    const char* trigger;
    const char* clip;
};
constexpr StateClip kStateClips[] = {
    {FishState::Idle, "IsIdle", "Idle"},
    {FishState::Move, "IsMove", "Swim"},
    {FishState::Rush, "IsRush", "Swim_fast"},
    {FishState::Dead, "IsDead", "Get_Hit"},
};

const StateClip& ClipOf(FishState state) {
    for (const StateClip& c : kStateClips)
        if (c.state == state) return c;
    // A state without a row plays the Move clip: this is the second row, so the table's order
    // matters.
    return kStateClips[1];
}

}  // namespace

// Sets up a fresh or reused fish. The target heading is taken from the root as it stands, so the
// model does not turn until a course is chosen.
void GoldenFish::Init(const std::string& id, glm::vec2 position, float speed) {
    Id = id;
    curPosition = position;
    nextPosition = position;
    GetObject().transform.localPosition = {position.x, position.y, 0};
    if (root) rootAngles = root->transform.localEulerAngles;
    if (fishRenderer) rendererAngles = fishRenderer->transform.localEulerAngles;
    currentAngles = rootAngles.z;
    currentSpeed = speed;
    // At zero, the first Update takes the timer below the limit and draws a course at once.
    timeIntervalUpdate = 0;
    isInited = true;
    IsDead = false;
    SetState(FishState::Move);
}

void GoldenFish::SetState(FishState state) {
    fishState = state;
    // Falls back to searching the children when the model set no animator. If that finds nothing,
    // the state is still stored and only the clip is skipped.
    if (!animator) {
        engine::Log::Info("Can't found animator of {}", GetObject().name);
        animator = GetObject().GetComponentInChildren<engine::RigRenderer>(true);
        if (!animator) return;
    }
    const StateClip& clip = ClipOf(state);
    engine::LogDebug("{} {}", GetObject().name, clip.trigger);
    // The death clip plays once; the others loop.
    animator->Play(clip.clip, state != FishState::Dead);
}

// Only the direction's bearing is kept, so speed does not depend on distance: (3, 4) becomes (0.6,
// 0.8). A zero vector keeps the old course and avoids a division by zero.
void GoldenFish::Move(glm::vec2 direction, std::optional<float> angle) {
    if (!isInited) return;
    float length = glm::length(direction);
    if (length > 0) curDirection = direction / length;
    if (angle) currentAngles = *angle;
}

float GoldenFish::NextTimeInterval() { return GetEngine().Random("gameplay").Range(5.0f, 10.0f); }

// Aims at a random point but does not stop there: the fish swims on past it until the timer or the
// border brings a new course. Without an arena, or with a point exactly where the fish is, the old
// course stays.
void GoldenFish::RandomMove() {
    EnvironmentManager* arena = EnvironmentManager::GetInstance(false).Get();
    if (!arena) return;
    nextPosition = arena->RandomPoint();
    glm::vec2 towards = nextPosition - curPosition;
    if (glm::length(towards) <= 0) return;
    Move(towards, Utils::ToAngle(towards));
}

void GoldenFish::Update() {
    if (!isInited) return;
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    timeIntervalUpdate -= dt;
    if (timeIntervalUpdate <= 0) {
        RandomMove();
        timeIntervalUpdate = NextTimeInterval();
    }
    EnvironmentManager* arena = EnvironmentManager::GetInstance(false).Get();
    // A new course is drawn in each frame this holds, and the timer restarts so the next timed
    // change is a full interval away.
    if (arena && arena->IsOutBound(curPosition, 0.2f)) {
        RandomMove();
        timeIntervalUpdate = NextTimeInterval();
    }
    curPosition += curDirection * currentSpeed * dt;
    // The clamp follows the step, so even a long frame cannot leave the fish outside the bounds.
    if (arena) {
        curPosition.x = std::clamp(curPosition.x, arena->MinXBound(), arena->MaxXBound());
        curPosition.y = std::clamp(curPosition.y, arena->MinYBound(), arena->MaxYBound());
    }
    GetObject().transform.localPosition = {curPosition.x, curPosition.y, 0};
    Turn(dt);
}

// As the arena fish turn: by at most the turn speed, the shorter way, mirrored
// while the heading points left so the back stays up.
void GoldenFish::Turn(float dt) {
    // Movement follows the new course at once; only the drawn heading lags behind, by at most
    // RotateSpeed times the frame time.
    rootAngles.z = motion::TurnTowards(rootAngles.z, currentAngles, FishServices::GamePlay().RotateSpeed * dt);
    if (root) root->transform.localEulerAngles = rootAngles;
    bool mirrored = motion::FacesLeft(rootAngles.z);
    if (fishRenderer) {
        auto& scale = fishRenderer->transform.localScale;
        // Taking the absolute value first keeps the result the same every frame; a plain negation
        // would flip the fish back and forth.
        scale.y = mirrored ? -std::fabs(scale.y) : std::fabs(scale.y);
        rendererAngles = fishRenderer->transform.localEulerAngles;
    }
}

void GoldenFish::LateUpdate() { UpdateSign(); }

// Shows the arrow only for a living fish outside the camera's view, and switches it only when its
// state differs.
void GoldenFish::UpdateSign() {
    engine::Object* sign = SignTran.Get();
    EnvironmentManager* arena = EnvironmentManager::GetInstance(false).Get();
    if (!sign || !arena) return;
    ViewBound bound = arena->CameraBound();
    glm::vec3 at = GetObject().WorldPosition();
    glm::vec2 p{at.x, at.y};
    glm::vec2 lo = bound.center - bound.half, hi = bound.center + bound.half;
    bool inside = p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    if (inside || IsDead) {
        if (sign->ActiveSelf()) sign->SetActive(false);
        return;
    }
    if (!sign->ActiveSelf()) sign->SetActive(true);
    // Keeps the arrow half a unit inside the view. With centre (0, 0) and half size (8, 5), a fish
    // at (20, 2) puts it at (7.5, 2), turned about 6 degrees.
    glm::vec2 clamped = glm::clamp(p, lo + glm::vec2(0.5f), hi - glm::vec2(0.5f));
    // Set in world space because the arrow is a child of the fish and would otherwise be carried
    // off screen with it.
    sign->SetWorldPosition({clamped.x, clamped.y, 0});
    sign->transform.localScale = {1, 1, 1};
    glm::vec2 towards = p - bound.center;
    // The arrow's art points along +x.
    sign->transform.localEulerAngles = {0, 0, glm::degrees(std::atan2(towards.y, towards.x))};
}

// The flags and the clip are set before OnKilled, so its handlers see a fish that is already dead
// and no longer moving.
void GoldenFish::Killed() {
    isInited = false;
    IsDead = true;
    SetState(FishState::Dead);
    if (SignTran) SignTran->SetActive(false);
    OnKilled.Invoke(*this);
    Start(&GoldenFish::IReturnLater);
}

engine::Routine GoldenFish::IReturnLater() {
    co_await engine::Wait::Seconds(0.25);
    ReturnToPool();
}

// One to three pieces of meat drift out, each in its own sector, and a bone.
void GoldenFish::ReturnToPool() {
    GamePoolManager* pools = FishServices::Pools();
    engine::Object* parent = GetObject().Parent();
    glm::vec3 at = GetObject().transform.localPosition;
    if (pools) {
        engine::RandomStream& random = GetEngine().Random("gameplay");
        // The upper end is left out, so n is 1 to 3 and the step 360, 180 or 120 degrees. With
        // three pieces, the second drifts between 120 and 240.
        int n = random.Range(1, 4);
        int step = 360 / n;
        lastDrop = 0;
        for (int i = 0; i < n; ++i) {
            engine::Object* meat = pools->GetEffectPooledObject("fishMeat" + std::to_string(random.Range(1, 4)), false);
            if (!meat) continue;
            meat->SetParent(parent);
            meat->transform.localPosition = at;
            meat->transform.localScale = {1, 1, 1};
            meat->SetActive(true);
            // Counts only pieces the pool supplied. GoldenFishController reads the total once the
            // fish is inactive, so it must be complete before the return to the pool below.
            ++lastDrop;
            if (auto* sushi = meat->GetComponent<SushiCollect>())
                sushi->InitWithDriftDelay({at.x, at.y}, 1, static_cast<float>(step * i),
                                          static_cast<float>(step * (i + 1)));
        }
        if (engine::Object* bone = pools->GetEffectPooledObject("sharkBone", false)) {
            bone->SetParent(parent);
            bone->transform.localPosition = at;
            bone->SetActive(true);
        }
    }
    FishServices::ReturnToPool(GetObject());
}
