#include "autoplayer.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh.h"
#include "fish/fish_behavior.h"
#include "fish/player_controller.h"
#include "match/environment_manager.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_tutorial.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace bladefin {
namespace {

constexpr int kFinger = 7;
// A key is held for a direction whose share along its axis passes this (8 directions).
constexpr float kAxisShare = 0.38f;
// It thinks again every few frames, as a person would, not every frame.
constexpr int kThinkEvery = 4;

bool Alive(const FishBehavior& fish) {
    return fish.isInited && !fish.isDead && fish.GetObject().ActiveInHierarchy();
}

float EnergyFraction(const FishBehavior& fish) {
    float max = static_cast<float>(fish.Data.FishData.MaxEnergy);
    return max > 0 ? fish.CurEnergy / max : 0.0f;
}

// A blade that outranks mine: a higher level, or the same level on a clearly bigger fish.
bool Outranks(const FishBehavior& other, const FishBehavior& me) {
    if (other.CurBladeLevel != me.CurBladeLevel) return other.CurBladeLevel > me.CurBladeLevel;
    return other.CurScale > me.CurScale * 1.15f || other.Data.IsBoss;
}

}  // namespace

Autoplayer::~Autoplayer() { LetGo(); }

engine::Input& Autoplayer::Input() { return world_.GetEngine().Input(); }

void Autoplayer::Hold(engine::Key key, bool down) {
    bool held = held_.count(key) > 0;
    if (down == held) return;
    if (down) {
        Input().KeyDown(key);
        held_.insert(key);
    } else {
        Input().KeyUp(key);
        held_.erase(key);
    }
}

void Autoplayer::LetGo() {
    for (engine::Key key : std::set<engine::Key>(held_)) Hold(key, false);
    if (fingerDown_) {
        Input().Release(kFinger);
        fingerDown_ = false;
    }
}

void Autoplayer::Steer(glm::vec2 direction) {
    float length = glm::length(direction);
    glm::vec2 d = length > 1e-4f ? direction / length : glm::vec2(0, 0);
    Hold(engine::Key::D, d.x > kAxisShare);
    Hold(engine::Key::A, d.x < -kAxisShare);
    Hold(engine::Key::W, d.y > kAxisShare);
    Hold(engine::Key::S, d.y < -kAxisShare);
}

void Autoplayer::Rush(bool on) {
    if (on && !held_.count(engine::Key::Space)) ++rushes_;
    Hold(engine::Key::Space, on);
}

bool Autoplayer::TapFirstControlOf(const char* viewPart) {
    for (const TappableControl& c : world_.Tappable()) {
        if (c.view.find(viewPart) == std::string::npos) continue;
        TappableControl top = world_.ControlAt(c.x, c.y);
        if (top.view != c.view || top.name != c.name) continue;
        Input().Press(kFinger, {c.x, c.y});
        fingerDown_ = true;
        ++taps_;
        return true;
    }
    return false;
}

void Autoplayer::BeforeFrame() {
    ++frame_;
    // A tap is a press in one frame and a release in the next.
    if (fingerDown_) {
        Input().Release(kFinger);
        fingerDown_ = false;
        return;
    }
    if (frame_ % kThinkEvery != 0) return;
    // The first match's prompts come first, paused or not.
    if (auto* tutorial = world_.GetEngine().FindComponent<UITutorial>();
        tutorial && tutorial->curTutorialStep != UITutorial::TutorialStep::finishTutorial) {
        FollowPrompts(static_cast<int>(tutorial->curTutorialStep));
        return;
    }
    auto manager = GamePlayManager::instance();
    GameState state = manager ? manager->CurState() : GameState::Ready;
    PlayerController* me = manager && manager->Player ? manager->Player.Get() : nullptr;
    if (state != GameState::Playing || !me || !Alive(*me)) {
        LetGo();
        return;
    }
    PlayMatch(*me);
}

void Autoplayer::FollowPrompts(int step) {
    // A prompt's button gets a touch after a moment's reading.
    if (frame_ >= nextTapFrame_ && TapFirstControlOf("Tutorial")) {
        nextTapFrame_ = frame_ + 45;
        return;
    }
    // Then what the prompt teaches: the stick on the steering step, the stick and
    // the rush button on the rushing step, hands off on the greeting and the close.
    const int steering = 1, rushing = 2;
    if (step != steering && step != rushing) {
        LetGo();
        return;
    }
    auto& random = world_.GetEngine().Random("autoplay");
    if (frame_ >= headingUntil_) {
        float angle = random.Range(0.0f, 6.2831853f);
        heading_ = glm::vec2(std::cos(angle), std::sin(angle));
        headingUntil_ = frame_ + random.Range(40, 90);
    }
    glm::vec2 way = heading_;
    if (auto manager = GamePlayManager::instance(); manager && manager->Player)
        way += AwayFromEdges(manager->Player->Position());
    Steer(way);
    Rush(step == rushing);
}

glm::vec2 Autoplayer::WayTo(glm::vec2 from, glm::vec2 to) const {
    engine::NavMesh* mesh = engine::NavMesh::Current();
    engine::NavPath path;
    if (mesh && mesh->CalculatePath(from, to, path))
        for (glm::vec2 corner : path.corners)
            if (glm::distance(corner, from) > 0.75f) return corner - from;
    return to - from;
}

glm::vec2 Autoplayer::WanderPoint(glm::vec2 from) {
    auto arena = EnvironmentManager::instance();
    if (!wander_ || frame_ >= wanderUntil_ || glm::distance(*wander_, from) < 3) {
        auto& random = world_.GetEngine().Random("autoplay");
        float minX = arena ? arena->MinXBound() + 8 : -30, maxX = arena ? arena->MaxXBound() - 8 : 30;
        float minY = arena ? arena->MinYBound() + 8 : -20, maxY = arena ? arena->MaxYBound() - 8 : 20;
        wander_ = glm::vec2(random.Range(minX, maxX), random.Range(minY, maxY));
        wanderUntil_ = frame_ + 60 * 6;
    }
    return *wander_;
}

glm::vec2 Autoplayer::AwayFromEdges(glm::vec2 at) const {
    auto arena = EnvironmentManager::instance();
    if (!arena) return {0, 0};
    const float margin = 6;
    glm::vec2 push{0, 0};
    push.x += std::max(0.0f, arena->MinXBound() + margin - at.x) - std::max(0.0f, at.x - (arena->MaxXBound() - margin));
    push.y += std::max(0.0f, arena->MinYBound() + margin - at.y) - std::max(0.0f, at.y - (arena->MaxYBound() - margin));
    return push / margin;
}

void Autoplayer::PlayMatch(PlayerController& me) {
    auto manager = GamePlayManager::instance();
    glm::vec2 at = me.Position();
    glm::vec2 flee{0, 0};
    float nearestThreat = std::numeric_limits<float>::max();
    FishBehavior* prey = nullptr;
    float nearestPrey = std::numeric_limits<float>::max();
    for (const auto& [id, ref] : manager->PlayerList.Entries()) {
        FishBehavior* other = ref.Get();
        if (!other || other == &me || !Alive(*other)) continue;
        glm::vec2 offset = at - other->Position();
        float d = std::max(glm::length(offset), 0.1f);
        float reach = 6 + 2.5f * other->CurScale * static_cast<float>(other->CurBladeLevel);
        if (Outranks(*other, me)) {
            if (d < reach) {
                flee += offset / (d * d);
                nearestThreat = std::min(nearestThreat, d);
            }
        } else if (other->CanCatch() && d < nearestPrey) {
            nearestPrey = d;
            prey = other;
        }
    }

    glm::vec2 direction;
    bool rush = false;
    float energy = EnergyFraction(me);
    if (nearestThreat < std::numeric_limits<float>::max()) {
        direction = glm::length(flee) > 0 ? glm::normalize(flee) : glm::vec2(1, 0);
        direction += AwayFromEdges(at);
        rush = nearestThreat < 7 && energy > 0.15f;
    } else if (prey && nearestPrey < 40) {
        direction = WayTo(at, prey->Position());
        rush = nearestPrey < 7 && energy > 0.3f;
    } else {
        direction = WayTo(at, WanderPoint(at));
    }
    Steer(direction);
    Rush(rush);
}

}  // namespace bladefin
