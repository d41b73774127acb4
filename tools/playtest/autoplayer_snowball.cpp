// The autoplay on the snowball map: it answers the tutorial and the blade chooser
// as a player would, then rolls balls with the push button (Space), steers its ball
// at the nearest rival, lets a full ball fly when a rival is ahead, and swims out of
// the way of other fish's balls.
#include "autoplayer.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fish/find_manager.h"
#include "fish/fish_behavior.h"
#include "fish/player_controller.h"
#include "fish/snow_ball_base.h"
#include "match/game_play_manager.h"

#include <glm/geometric.hpp>

#include <limits>

namespace bladefin {
namespace {

// A popup gets this long a look before its button is touched.
constexpr int kSnowReadFrames = 40;
// A full ball is let go at a rival ahead within this distance.
constexpr float kThrowRange = 22;
// A ball is not rolled past this long: slowed for good, the fish is an easy mark.
constexpr int kLongestRollFrames = 60 * 4;
// A ball rolled this long is worth throwing at a rival ahead, full or not.
constexpr int kThrowableFrames = 90;
// A foreign ball this near and closing is swum away from.
constexpr float kDodgeRange = 9;

glm::vec2 Unit(glm::vec2 v, glm::vec2 otherwise = {0, 0}) {
    float length = glm::length(v);
    return length > 1e-4f ? v / length : otherwise;
}

bool Alive(const FishBehavior& fish) {
    return fish.isInited && !fish.isDead && fish.GetObject().ActiveInHierarchy();
}

}  // namespace

bool Autoplayer::IsSnowBallMatch() {
    auto manager = FindManager<GamePlayManager>();
    return manager && manager->CurMapData().MapMode == MapMode::SnowBall;
}

bool Autoplayer::AnswerSnowBallPopups() {
    bool tutorial = Shown("GUI_SnowBallTutorialHandler");
    bool chooser = Shown("GUI_ChoseBladeSnowBallHandler");
    if (!tutorial && !chooser) {
        snowPopupSince_ = -1;
        return false;
    }
    LetGo();
    if (snowPopupSince_ < 0) snowPopupSince_ = frame_;
    if (frame_ - snowPopupSince_ < kSnowReadFrames) return true;
    // Read, then on: Go, and Play with what is chosen (nothing is bought for it).
    bool tapped = tutorial ? TapControl("SnowBallTutorial", "OnClickGo") : TapControl("ChoseBladeSnowBall", "OnClickPlay");
    if (tapped) snowPopupSince_ = frame_;
    return true;
}

void Autoplayer::PlaySnowBall(PlayerController& me) {
    auto manager = FindManager<GamePlayManager>();
    glm::vec2 at = me.Position();
    glm::vec2 heading = Unit(me.CurDirection, heading_);

    // The nearest rival that a ball can take (bosses carry no head for it).
    const FishBehavior* target = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [id, ref] : manager->PlayerList.Entries()) {
        const FishBehavior* other = ref.Get();
        if (!other || other == &me || !Alive(*other) || other->Data.IsBoss) continue;
        float d = glm::distance(other->Position(), at);
        if (d < nearest) {
            nearest = d;
            target = other;
        }
    }

    // Other fish's balls coming this way: out of their line, to the side.
    std::optional<glm::vec2> dodge;
    for (SnowBallBase* ball : world_.GetEngine().FindComponents<SnowBallBase>()) {
        if (!ball->isInit || ball->owner.Get() == &me || !ball->GetObject().ActiveInHierarchy()) continue;
        glm::vec3 p3 = ball->GetObject().WorldPosition();
        glm::vec2 p{p3.x, p3.y};
        glm::vec2 toMe = at - p;
        float d = glm::length(toMe);
        if (d > kDodgeRange) continue;
        glm::vec2 way = ball->isPush ? glm::vec2(ball->Direction) : Unit(toMe);
        if (ball->isPush && glm::dot(Unit(way), Unit(toMe)) < 0.5f) continue;
        glm::vec2 side{-way.y, way.x};
        if (glm::dot(side, toMe) < 0) side = -side;
        dodge = Unit(side);
        break;
    }

    // What it was about, for the note of its death.
    last_ = {sight_.Look(me, "0", frame_), {}, me.isSlowingSpeed ? "rolling a ball" : "swimming", 0, false, frame_, 0};
    SnowBallBase* mine = me.CarriedSnowBall();
    bool rolling = me.isSlowingSpeed && mine;
    glm::vec2 goal = target ? target->Position() : WanderPoint(at, {});
    glm::vec2 way = WayTo(at, goal);
    if (dodge && !(rolling && mine->isMaxSize)) way = *dodge;
    Steer(way);

    if (!rolling) {
        snowRollSince_ = -1;
        // The ball broke on something while the button was held: let go (the fish
        // stops slowing), then roll a new one.
        if (held_.count(engine::Key::Space)) {
            Hold(engine::Key::Space, false);
            snowNextRoll_ = frame_ + 60;
            return;
        }
        // The button answers again a little after a push.
        if (frame_ >= snowNextRoll_) {
            Hold(engine::Key::Space, true);
            snowRollSince_ = frame_;
        }
        return;
    }
    if (snowRollSince_ < 0) snowRollSince_ = frame_;
    bool ahead = target && nearest < kThrowRange && glm::dot(heading, Unit(target->Position() - at)) > 0.85f;
    bool tooLong = frame_ - snowRollSince_ > kLongestRollFrames;
    bool throwable = mine->isMaxSize || frame_ - snowRollSince_ >= kThrowableFrames;
    if ((throwable && ahead) || tooLong) {
        Hold(engine::Key::Space, false);
        ++rushes_;
        snowRollSince_ = -1;
        snowNextRoll_ = frame_ + 60;
    }
}

}  // namespace bladefin
