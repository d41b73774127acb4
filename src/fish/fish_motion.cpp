/*
 * Works out a fish's motion and writes it into the state held by FishBehavior. Move and Rush set
 * the heading and base speed, RushFrame drains energy and ends the rush, and UpdateAgent combines
 * the base speed with the temporary changes and hands the result to the navigation agent.
 */
#include "fish/fish_motion.h"

#include "engine/core/object.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "fish/fish_behavior.h"
#include "fish/fish_renderer.h"

#include <algorithm>
#include <cmath>

glm::vec2 FishMotion::Heading(glm::vec2 direction) {
    // Scaled up first, so that any direction longer than about 1e-11 still counts.
    glm::vec2 big = direction * 1000000.0f;
    float length = std::sqrt(big.x * big.x + big.y * big.y);
    // The test keeps a zero direction from being divided by zero. For (3, 4) the scaled length is
    // 5,000,000 and the result is (0.6, 0.8).
    return length > 1e-5f ? big / length : glm::vec2(0, 0);
}

float FishMotion::WalkSpeed() const { return fish_.Data.FishData.MoveSpeed * FishBehavior::SpeedFactor(); }

float FishMotion::RushSpeed() const {
    return fish_.Data.FishData.RushSpeed * FishBehavior::SpeedFactor() * fish_.percentSpeedRush;
}

float FishMotion::AgentSpeed() const {
    // With CurSpeed 5, plusSpeed 2 and negativeSpeed 9 the sum is -2, which the last line raises
    // to 0.
    float speed = fish_.CurSpeed + fish_.plusSpeed - fish_.negativeSpeed + fish_.latencySpeed;
    if (!fish_.isPlayer) speed = std::min(speed, FishBehavior::MaxSpeedForBots());
    // Debuffs larger than the speed (a trap during a rush that then ends) stop the
    // fish; they never turn it round.
    return std::max(speed, 0.0f);
}

void FishMotion::Move(glm::vec2 direction, std::optional<float> angle) {
    if (!fish_.isInited || fish_.isDead) return;
    fish_.CurDirection = Heading(direction);
    if (angle) {
        fish_.CurAngle = *angle;
        if (fish_.fishRenderer) fish_.fishRenderer->SetAngle(*angle);
    }
}

void FishMotion::Rush(bool isActive) {
    if (!fish_.isInited || fish_.isDead) return;
    // The isRushing test makes a repeated start do nothing, so the passive skill's start and stop
    // calls stay paired.
    if (isActive && !fish_.isRushing && fish_.CurEnergy > 0) {
        // Runs before RushSpeed is read, so any change the skill makes to percentSpeedRush already
        // counts.
        fish_.RunPassiveSkillWhenStartRush();
        fish_.CurSpeed = RushSpeed();
        fish_.isRushing = true;
        fish_.SetFishState(FishState::Rush);
    } else if (!isActive && fish_.isRushing) {
        fish_.StopPassiveSkillWhenEndRush();
        fish_.isRushing = false;
        fish_.CurSpeed = WalkSpeed();
        // Ending a rush drops the fraction: 7.8 becomes 7, and 0.4 becomes 0, which blocks another
        // rush until energy is gained.
        fish_.CurEnergy = std::trunc(fish_.CurEnergy);
        fish_.SetFishState(FishState::Move);
    }
}

void FishMotion::UpdateEnergy(float value) {
    fish_.CurEnergy = std::clamp(value, 0.0f, static_cast<float>(fish_.Data.FishData.MaxEnergy));
}

void FishMotion::RushFrame(float deltaTime) {
    fish_.CheckPassiveSkillWhenRush(deltaTime);
    fish_.UpdateEnergy(fish_.CurEnergy -
                       deltaTime * FishBehavior::REDUCE_ENERGY_PER_SECOND * fish_.percentEnergyComsume);
    if (fish_.CurEnergy <= 0) {
        fish_.UpdateEnergy(0);
        fish_.Rush(false);
    }
}

void FishMotion::CountDownLatency(float deltaTime) {
    fish_.latencyTime -= deltaTime;
    if (fish_.latencyTime <= 0) fish_.latencySpeed = 0;
}

void FishMotion::UpdateAgent() {
    if (!fish_.agent) return;
    fish_.agent->speed = AgentSpeed();
    // Follows the earned size, so size lent through plusScale does not widen the agent.
    fish_.agent->radius = fish_.CurScale;
}

void FishMotion::Teleport(glm::vec2 pos) {
    fish_.curPosition = pos;
    fish_.GetObject().transform.localPosition = glm::vec3(pos, 0);
    // The agent is moved along with curPosition and the transform so that the three agree; a
    // missing or disabled agent is skipped.
    if (fish_.agent && fish_.agent->Enabled()) fish_.agent->Warp(pos);
}

void FishMotion::Latency(float speed, float latency) {
    fish_.latencySpeed = speed;
    fish_.latencyTime = latency;
}
