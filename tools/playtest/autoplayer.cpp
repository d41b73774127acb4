#include "autoplayer.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "fish/find_manager.h"
#include "fish/fish_behavior.h"
#include "fish/player_controller.h"
#include "match/collectable.h"
#include "match/environment_manager.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_game_play.h"
#include "match/ui/ui_tutorial.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace bladefin {
namespace {

constexpr int kFinger = 7;       // taps
constexpr int kStickFinger = 6;  // the steering drag
// A key is held for a direction whose share along its axis passes this (8 directions).
constexpr float kAxisShare = 0.38f;
// It thinks again every few frames, as a person would, not every frame.
constexpr int kThinkEvery = 3;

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
    ReleaseStick();
}

void Autoplayer::ReleaseStick() {
    if (!stickDown_) return;
    Input().Release(kStickFinger);
    stickDown_ = false;
}

engine::Joystick* Autoplayer::MatchStick() {
    auto* display = world_.GetEngine().FindComponent<UIGamePlay>();
    engine::Joystick* stick = display ? display->CurrentJoystick() : nullptr;
    return stick && stick->IsActiveAndEnabled() && stick->background ? stick : nullptr;
}

void Autoplayer::Steer(glm::vec2 direction) {
    float length = glm::length(direction);
    glm::vec2 d = length > 1e-4f ? direction / length : glm::vec2(0, 0);
    // In a match the stick is dragged, which steers in any direction; the keys
    // give eight, and serve where there is no stick to drag.
    if (engine::Joystick* stick = MatchStick()) {
        for (engine::Key key : {engine::Key::W, engine::Key::A, engine::Key::S, engine::Key::D}) Hold(key, false);
        if (!stickDown_) {
            stickCentre_ = stick->background->WindowCenter();
            Input().Press(kStickFinger, stickCentre_);
            stickDown_ = true;
            return;
        }
        float radius = stick->background->WindowBounds().Size().x * 0.45f;
        Input().Move(kStickFinger, stickCentre_ + glm::vec2(d.x, -d.y) * radius);
        return;
    }
    ReleaseStick();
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
    auto manager = FindManager<GamePlayManager>();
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
    if (auto manager = FindManager<GamePlayManager>(); manager && manager->Player)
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
    auto arena = FindManager<EnvironmentManager>();
    if (!wander_ || frame_ >= wanderUntil_ || glm::distance(*wander_, from) < 3) {
        auto& random = world_.GetEngine().Random("autoplay");
        float minX = arena ? arena->MinXBound() + 8 : -30, maxX = arena ? arena->MaxXBound() - 8 : 30;
        float minY = arena ? arena->MinYBound() + 8 : -20, maxY = arena ? arena->MaxYBound() - 8 : 20;
        wander_ = glm::vec2(random.Range(minX, maxX), random.Range(minY, maxY));
        wanderUntil_ = frame_ + 60 * 6;
    }
    return *wander_;
}

bool Autoplayer::NearestPickup(glm::vec2 from, float within, glm::vec2& out) const {
    float best = within;
    bool found = false;
    for (Collectable* pickup : world_.GetEngine().FindComponents<Collectable>()) {
        if (!pickup->CanCatch()) continue;
        glm::vec2 p(pickup->GetObject().WorldPosition());
        float d = glm::distance(p, from);
        if (d < best) {
            best = d;
            out = p;
            found = true;
        }
    }
    return found;
}

glm::vec2 Autoplayer::AwayFromEdges(glm::vec2 at) const {
    auto arena = FindManager<EnvironmentManager>();
    if (!arena) return {0, 0};
    const float margin = 6;
    glm::vec2 push{0, 0};
    push.x += std::max(0.0f, arena->MinXBound() + margin - at.x) - std::max(0.0f, at.x - (arena->MaxXBound() - margin));
    push.y += std::max(0.0f, arena->MinYBound() + margin - at.y) - std::max(0.0f, at.y - (arena->MaxYBound() - margin));
    return push / margin;
}

// The way out of reach: of sixteen headings, the one that keeps me furthest from
// where the threats will be over the next moment, with open water ahead.
glm::vec2 Autoplayer::Escape(glm::vec2 at, const std::vector<std::pair<glm::vec2, glm::vec2>>& threats) const {
    engine::NavMesh* mesh = engine::NavMesh::Current();
    const float step = 4;
    glm::vec2 best{1, 0};
    float bestScore = -std::numeric_limits<float>::max();
    for (int i = 0; i < 16; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / 16;
        glm::vec2 u{std::cos(angle), std::sin(angle)};
        float free = 8;
        engine::NavMeshHit hit;
        if (mesh && mesh->Raycast(at, at + u * free, hit)) free = hit.distance;
        // Halfway and at the end, so that a way past a blade counts as the blade.
        float nearest = std::numeric_limits<float>::max();
        for (float t : {0.5f, 1.0f}) {
            glm::vec2 q = at + u * std::min(free, step * t);
            for (const auto& [p, heading] : threats) nearest = std::min(nearest, glm::distance(q, p + heading * step * t));
        }
        float score = nearest + 0.4f * free;
        if (score > bestScore) {
            bestScore = score;
            best = u;
        }
    }
    return best;
}

void Autoplayer::PlayMatch(PlayerController& me) {
    auto manager = FindManager<GamePlayManager>();
    glm::vec2 at = me.Position();
    std::vector<std::pair<glm::vec2, glm::vec2>> threats;
    float nearestThreat = std::numeric_limits<float>::max();
    FishBehavior* prey = nullptr;
    float nearestPrey = std::numeric_limits<float>::max();
    for (const auto& [id, ref] : manager->PlayerList.Entries()) {
        FishBehavior* other = ref.Get();
        if (!other || other == &me || !Alive(*other)) continue;
        glm::vec2 offset = at - other->Position();
        float d = std::max(glm::length(offset), 0.1f);
        // How squarely its blade points at me: 1 straight at me, -1 away.
        float facing = glm::dot(other->CurDirection, offset / d);
        float reach = 5 + 2.5f * other->CurScale * static_cast<float>(other->CurBladeLevel);
        bool bigger = Outranks(*other, me);
        bool weaker = other->CurBladeLevel < me.CurBladeLevel;
        bool bladeOnMe = !weaker && facing > 0.3f && d < reach + 2;
        if (me.CanCatch() && ((bigger && d < reach + 4) || bladeOnMe)) {
            threats.emplace_back(other->Position(), other->CurDirection);
            nearestThreat = std::min(nearestThreat, d);
        } else if (!bigger && other->CanCatch() && (weaker || facing < -0.2f) && d < nearestPrey) {
            // Never head-on with an equal blade: only one swimming away from me.
            nearestPrey = d;
            prey = other;
        }
    }

    glm::vec2 direction;
    glm::vec2 pickup;
    bool rush = false;
    float energy = EnergyFraction(me);
    if (!threats.empty()) {
        direction = Escape(at, threats);
        // Rush away only when a blade is about to reach, so the energy lasts.
        rush = nearestThreat < 5.5f && energy > 0.1f;
    } else if (energy < 0.6f && NearestPickup(at, energy < 0.3f ? 30.0f : 12.0f, pickup)) {
        // Low on energy: eat first, so that the next chase can rush.
        direction = WayTo(at, pickup);
    } else if (prey && nearestPrey < 40) {
        // Come at it from behind its blade: aim at its tail until close, then at
        // where it is going.
        glm::vec2 tail = prey->Position() - prey->CurDirection * 2.5f;
        glm::vec2 aim = nearestPrey > 5 ? tail : prey->Position() + prey->CurDirection * 1.5f;
        direction = WayTo(at, aim);
        bool behind = glm::dot(prey->CurDirection, glm::normalize(at - prey->Position())) < 0.2f;
        rush = behind && nearestPrey < 8 && energy > 0.3f;
    } else {
        direction = WayTo(at, WanderPoint(at));
    }
    Steer(direction);
    Rush(rush);
}

}  // namespace bladefin
