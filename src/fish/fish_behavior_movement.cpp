// The per-frame update every fish shares, and the movement operations handed to its
// motion (FishMotion).
#include "fish/fish_behavior.h"

#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"

void FishBehavior::Move(glm::vec2 direction, std::optional<float> angle) { motion_.Move(direction, angle); }
void FishBehavior::Rush(bool isActive) { motion_.Rush(isActive); }
void FishBehavior::UpdateEnergy(float value) { motion_.UpdateEnergy(value); }
float FishBehavior::AgentSpeed() const { return motion_.AgentSpeed(); }
void FishBehavior::UpdateAgent() { motion_.UpdateAgent(); }
void FishBehavior::TeleportFishToPos(glm::vec2 pos) { motion_.Teleport(pos); }
void FishBehavior::LatencyFishPos(float speed, float latency) { motion_.Latency(speed, latency); }

// FrameUpdate calls this after its early return, so shield and skill timers stand still while the
// fish is dead or not yet set up.
void FishBehavior::CountDownTimers(float dt) {
    shield_.CountDown(dt);
    skills_.CountDownTimers(dt);
}

void FishBehavior::FrameUpdate() {
    // Declared before the early return, so skipped fish are timed too, and the section ends when
    // the method returns.
    engine::FrameProfile::SectionTimer timing(engine::FrameProfile::FishUpdates);
    if (!isInited || isDead) return;
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    if (isRushing) motion_.RushFrame(dt);
    MapMode mode = CurrentMapMode();
    if (mode == MapMode::SnowBall) {
        // Timing comes before rolling, so a roll that a bot starts here can already slow the fish
        // and grow the ball in this same frame.
        CheckTimeSnowBall();
        SnowBall();
    }
    motion_.CountDownLatency(dt);
    CheckCollectable();
    CountDownTimers(dt);
    UpdateAgent();
    CheckSkillEffect(dt);
    if (mode == MapMode::Relic && CurrentMapId() == "relic") {
        CheckSkillBladeEffect(dt);
        StartCheckSkillBlade();
        CheckTimeUseSkill();
    }
    // Counts up in seconds, and only in frames the fish is alive.
    timeCombo += dt;
}
