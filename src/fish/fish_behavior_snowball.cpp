// The snowball map's side of a fish: the buff drawn at set-up, rolling the ball in
// front of the blade (it grows, the fish slows), pushing it away, and the bots'
// timing of both.
#include "fish/fish_behavior.h"

#include "data/game_config_manager.h"
#include "data/snow_ball_data_config.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fish/find_manager.h"
#include "fish/fish_match.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"
#include "fish/snow_ball_base.h"
#include "services/analytics/analytic_service.h"

#include <algorithm>

namespace {

// The shipped row, or a zero row without the content holder (tests, tools).
const SnowBallData& Tuning() {
    // Static, because the function returns a reference that must outlive the call.
    static const SnowBallData none{};
    GameConfigManager* config = FishServices::Config();
    return config && config->SnowBallDataConfig ? config->SnowBallDataConfig->SnowBallDatas : none;
}

void Analytics(const char* name) {
    if (auto* service = FindManager<AnalyticService>()) service->LogEvent(name, ANALYTIC_MODULE::FIREBASE);
}

// A vector shorter than 1e-5 becomes zero instead of being divided by almost nothing, which would
// give huge or invalid numbers.
glm::vec2 Normalised(glm::vec2 v) {
    float length = glm::length(v);
    return length < 1e-5f ? glm::vec2(0, 0) : v / length;
}

}  // namespace

void FishBehavior::SetUpSnowBall() {
    isUseBuffSnowLv1 = isUseBuffSnowLv2 = isUseBuffSnowLv3 = false;
    const SnowBallData& row = Tuning();
    negativeSpeed = row.negativeSpeed;
    // Also sets minScaleBall, which is why that value is missing from the copies below.
    RandomBladeLevelSnowBall();
    maxScaleBall = row.maxScaleBall;
    targetSpeedRollBall = row.targetSpeedRollBall;
    percentSpeedRollBall = row.percentSpeedRollBall;
    percentScaleBall = row.percentScaleBall;
    isSlowingSpeed = isScalingBall = isPushBall = isDelayPushBall = false;
    timeRollingBall = timeDestroyBall = timeUseSnowBall = sizeBall = 0;
}

void FishBehavior::RandomBladeLevelSnowBall() {
    isUseBuffSnowLv1 = isUseBuffSnowLv2 = isUseBuffSnowLv3 = false;
    // Player and bots draw from separate streams, so the number of bots does not shift the
    // player's draws. A draw of 59 gives level 1, 60 gives level 2 and 90 gives level 3.
    int r = GetEngine().Random(isPlayer ? "gameplay" : "bots").Range(0, 100);
    // Back to the table's value before CheckBuffSnowBall enlarges it; otherwise each new draw
    // would build on the last buff.
    minScaleBall = Tuning().minScaleBall;
    if (r < 60) {
        CurBladeLevel = 1;
        isUseBuffSnowLv1 = true;
    } else if (r < 90) {
        CurBladeLevel = 2;
        isUseBuffSnowLv2 = true;
    } else {
        CurBladeLevel = 3;
        isUseBuffSnowLv3 = true;
    }
    // The player's level and buff come from the blade chooser before the match.
    if (isPlayer) CurBladeLevel = 1;
    CheckBuffSnowBall();
}

void FishBehavior::CheckBuffSnowBall() {
    const char* event = nullptr;
    if (isUseBuffSnowLv1) {
        // Taken from the speed at this moment, so CurSpeed must be set first: 5 gives a bonus of
        // 1.5.
        plusSpeed = CurSpeed * 0.3f;
        event = "Extrabuff_snowbatlle_Snow_wand";
    } else if (isUseBuffSnowLv2) {
        // Enlarges the field in place: 1.0 becomes 1.2, and a second call without a reset would
        // make it 1.44.
        minScaleBall += minScaleBall * 0.2f;
        event = "Extrabuff_snowbatlle_Frozen_wand";
    } else if (isUseBuffSnowLv3) {
        plusSpeed = CurSpeed * 0.3f;
        minScaleBall += minScaleBall * 0.3f;
        event = "Extrabuff_snowbatlle_Winter_storm";
    } else {
        plusSpeed = 0;
        minScaleBall = Tuning().minScaleBall;
        event = "Play_with_out_buff";
    }
    if (isPlayer) Analytics(event);
}

// Gives the ball still being rolled, or null; a pushed ball no longer counts even if it is still a
// child.
SnowBallBase* FishBehavior::CarriedSnowBall() const {
    SnowBallBase* ball = GetObject().GetComponentInChildren<SnowBallBase>(false);
    return ball && ball->isInit && !ball->isPush ? ball : nullptr;
}

// True starts a roll and false lets the ball go. Speed and state are restored on release even when
// no ball is carried.
void FishBehavior::SpawnSnowBall(bool isActive) {
    if (!isInited || isDead) return;
    if (isActive) {
        timeRollingBall = 0;
        // One ball at a time: a roll already under way keeps its ball.
        if (!CarriedSnowBall() && fishRenderer) fishRenderer->CreateSnowBall();
        // This flag is what lets SnowBall work each frame.
        isSlowingSpeed = true;
        isDelayPushBall = false;
        return;
    }
    isSlowingSpeed = false;
    isScalingBall = false;
    CurSpeed = WalkSpeed();
    SetFishState(FishState::Move);
    if (SnowBallBase* ball = CarriedSnowBall()) {
        glm::vec2 direction = Normalised(CurDirection);
        ball->Direction = {direction, 0};
        // The rolling time becomes the ball's lifetime: rolled for 3 seconds, it lasts 3. Zero
        // means SnowBall never advanced it, so it is not detached.
        if (timeRollingBall != 0) {
            timeDestroyBall = timeRollingBall;
            ball->DestroyTimeout = timeRollingBall;
            if (ball->TrailIce) ball->TrailIce->SetActive(true);
            if (ball->isMaxSize && ball->effectBorn) ball->effectBorn->SetActive(true);
            // It travels on its own from here, at the place it was let go.
            engine::Object& o = ball->GetObject();
            // Read before the parent changes and written back after, so the ball does not jump.
            glm::vec3 at = o.WorldPosition();
            o.SetParent(FishMatch::Current().DriverObject());
            o.SetWorldPosition(at);
            o.transform.localEulerAngles = {0, 0, 0};
        }
        // From here CarriedSnowBall passes over this ball, so the next roll can create a new one.
        ball->isPush = true;
        ++snowBallsPushed;
    }
    if (isPlayer) {
        // Empties the bar; the 1 is just a non-zero maximum.
        FishMatch::Current().UpdateSizeBallBar(0, 1);
        isDelayPushBall = true;
    }
}

void FishBehavior::SnowBall() {
    // Once the final speed is down to the target the whole step stops, growth included, so slowing
    // also limits the ball's size.
    if (!isSlowingSpeed || FinalSpeed() <= targetSpeedRollBall) return;
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    // The third buff keeps its speed while rolling. For the others the clamp stops the last step
    // from going below the target.
    if (!isUseBuffSnowLv3) CurSpeed = std::max(CurSpeed - percentSpeedRollBall * dt, targetSpeedRollBall);
    SnowBallBase* ball = CarriedSnowBall();
    if (!ball) return;
    engine::Object& o = ball->GetObject();
    if (ball->Ball) ball->Ball->SetActive(true);
    // First frame of a roll only: the ball starts at its smallest size.
    if (!isScalingBall) {
        isScalingBall = true;
        o.transform.localScale = {minScaleBall, minScaleBall, 0};
        sizeBall = 0;
    }
    timeRollingBall += dt;
    // Growth is linear: from 0.5 at a rate of 0.2, one second gives 0.7.
    glm::vec3 scale = o.transform.localScale + glm::vec3(percentScaleBall * dt, percentScaleBall * dt, 0);
    o.transform.localScale = scale;
    // Adds scale times growth, not the growth alone, so it trails the real scale: going from 0.5
    // to 0.7 adds about 0.12. At full size it is set to the maximum, which fills the bar.
    sizeBall += scale.x * percentScaleBall * dt;
    if (scale.x >= maxScaleBall) {
        o.transform.localScale = {maxScaleBall, maxScaleBall, 0};
        sizeBall = maxScaleBall;
        ball->isMaxSize = true;
    } else {
        // The ball rolls ahead of the blade as it grows.
        glm::vec2 direction = Normalised(CurDirection);
        glm::vec3 at = o.WorldPosition();
        // Set in world space, so this comes on top of the movement the ball gets as the fish's
        // child.
        o.SetWorldPosition(at + glm::vec3(direction * Tuning().speedRolling * dt, 0));
    }
    if (isPlayer) FishMatch::Current().UpdateSizeBallBar(sizeBall, maxScaleBall);
}

void FishBehavior::CheckTimeSnowBall() {
    if (isPlayer) return;
    const SnowBallData& row = Tuning();
    engine::RandomStream& random = GetEngine().Random("bots");
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    if (isSlowingSpeed) {
        float wait = 5;
        // Draws up to 70 keep the 5 second wait. The wait is drawn anew each frame, so the release
        // comes when the timer first passes that frame's draw.
        if (random.Range(0, 100) > 70) wait = random.Range(row.timeMinBotSnowBall, row.timeMaxBotSnowBall + 1);
        timeUseSnowBall += dt;
        // Here isPushBall means that this method started a roll and still has to release it.
        if (timeUseSnowBall >= wait && isPushBall) {
            SpawnSnowBall(false);
            timeUseSnowBall = 0;
            isPushBall = false;
        }
    } else {
        // The same timer serves both phases, so it is zeroed at each switch. A fresh draw every
        // frame makes waits near the lower bound more likely.
        float wait = random.Range(row.timeMinBotSpawnSkill, row.timeMaxBotSpawnSkill + 1);
        timeUseSnowBall += dt;
        if (timeUseSnowBall >= wait && !isPushBall) {
            SpawnSnowBall(true);
            timeUseSnowBall = 0;
            isPushBall = true;
        }
    }
}
