#include "autoplayer.h"

#include "engine/core/engine.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "fish/find_manager.h"
#include "fish/fish_behavior.h"
#include "fish/player_controller.h"
#include "match/game_play_manager.h"
#include "match/ui/ui_game_play.h"
#include "match/ui/ui_tutorial.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace bladefin {
namespace {

constexpr int kFinger = 7;       // taps
constexpr int kStickFinger = 6;  // the steering drag
// A key is held for a direction whose share along its axis passes this (8 directions).
constexpr float kAxisShare = 0.38f;
// It thinks again every few frames, as a person would, not every frame.
constexpr int kThinkEvery = 3;
// A popup gets this long a look before its buttons are touched.
constexpr int kReadFrames = 40;
// A video that neither plays nor fails within this long is given up for the skip.
constexpr int kVideoPatienceFrames = 60 * 15;

bool Alive(const FishBehavior& fish) {
    return fish.isInited && !fish.isDead && fish.GetObject().ActiveInHierarchy();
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

bool Autoplayer::TapControl(const char* view, const char* action) {
    for (const TappableControl& c : world_.Tappable()) {
        if (c.view != view || c.action != action) continue;
        TappableControl top = world_.ControlAt(c.x, c.y);
        if (top.view != c.view || top.name != c.name) continue;
        Input().Press(kFinger, {c.x, c.y});
        fingerDown_ = true;
        ++taps_;
        return true;
    }
    return false;
}

bool Autoplayer::Shown(const char* viewId) {
    auto views = world_.ShownViews();
    return std::find(views.begin(), views.end(), viewId) != views.end();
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
    if (AnswerSnowBallPopups()) return;
    if (AnswerEndless()) return;
    auto manager = FindManager<GamePlayManager>();
    if (!manager) {
        LetGo();
        return;
    }
    PlayerController* me = manager->Player ? manager->Player.Get() : nullptr;
    if (me) WatchLife(*me, manager->TotalTimeGamePlay() - manager->TimeGamePlay());
    GameState state = manager->CurState();
    if (state == GameState::Playing && me && Alive(*me)) playFrames_ += kThinkEvery;
    if (AnswerPopups()) return;
    if (state != GameState::Playing || !me || !Alive(*me)) {
        LetGo();
        return;
    }
    if (IsSnowBallMatch())
        PlaySnowBall(*me);
    else
        PlayMatch(*me);
}

bool Autoplayer::AnswerPopups() {
    bool offer = Shown("GUI_ReviveHandler");
    bool notice = Shown("GUI_MessagePopupHandler");
    if (!offer && !notice) {
        popupSince_ = -1;
        askedThisOffer_ = false;
        skippedThisOffer_ = false;
        videoFailed_ = false;
        return false;
    }
    LetGo();
    if (popupSince_ < 0) popupSince_ = frame_;
    if (frame_ - popupSince_ < kReadFrames) return true;
    // The notice that no video could be shown: read it, close it, and skip.
    if (notice) {
        if (TapControl("MessagePopup", "OnOkClicked")) videoFailed_ = askedThisOffer_;
        return true;
    }
    bool wantRevive = revivesAsked_ < revivesToTake && !videoFailed_;
    if (!askedThisOffer_ && wantRevive) {
        if (TapControl("RevivePopup", "OnClickRevive")) {
            askedThisOffer_ = true;
            ++revivesAsked_;
            popupSince_ = frame_;
        }
        return true;
    }
    // Asked and waiting: the video plays over everything and answers by itself.
    if (askedThisOffer_ && !videoFailed_ && frame_ - popupSince_ < kVideoPatienceFrames) return true;
    if (!skippedThisOffer_ && TapControl("RevivePopup", "OnClickSkip")) {
        skippedThisOffer_ = true;
        ++revivesSkipped_;
    }
    return true;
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

}  // namespace bladefin
