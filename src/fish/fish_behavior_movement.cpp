// Steering, speed, rush and energy, and the per-frame update every fish shares.
#include "fish/fish_behavior.h"

#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "fish/fish_match.h"
#include "fish/fish_renderer.h"

#include <algorithm>
#include <cmath>

void FishBehavior::Move(glm::vec2 direction, std::optional<float> angle) {
    if (!isInited || isDead) return;
    // Scaled up first, so that any direction longer than about 1e-11 still counts.
    glm::vec2 big = direction * 1000000.0f;
    float length = std::sqrt(big.x * big.x + big.y * big.y);
    CurDirection = length > 1e-5f ? big / length : glm::vec2(0, 0);
    if (angle) {
        CurAngle = *angle;
        if (fishRenderer) fishRenderer->SetAngle(*angle);
    }
}

void FishBehavior::Rush(bool isActive) {
    if (!isInited || isDead) return;
    if (isActive && !isRushing && CurEnergy > 0) {
        RunPassiveSkillWhenStartRush();
        CurSpeed = RushSpeed();
        isRushing = true;
        SetFishState(FishState::Rush);
    } else if (!isActive && isRushing) {
        StopPassiveSkillWhenEndRush();
        isRushing = false;
        CurSpeed = WalkSpeed();
        CurEnergy = std::trunc(CurEnergy);
        SetFishState(FishState::Move);
    }
}

void FishBehavior::UpdateEnergy(float value) {
    CurEnergy = std::clamp(value, 0.0f, static_cast<float>(Data.FishData.MaxEnergy));
}

float FishBehavior::AgentSpeed() const {
    float speed = CurSpeed + plusSpeed - negativeSpeed + latencySpeed;
    if (!isPlayer) speed = std::min(speed, MaxSpeedForBots());
    // Debuffs larger than the speed (a trap during a rush that then ends) stop the
    // fish; they never turn it round.
    return std::max(speed, 0.0f);
}

void FishBehavior::UpdateAgent() {
    if (!agent) return;
    agent->speed = AgentSpeed();
    agent->radius = CurScale;
}

void FishBehavior::CountDownTimers(float dt) {
    if (importalTimeout > 0) {
        importalTimeout -= dt;
        if (importalTimeout <= 0) {
            importalTimeout = 0;
            RunPassiveSkill(SkillEnum::Immortal10s, false);
        }
    }
    if (gainX2SpeedAndEnergy10s > 0) {
        gainX2SpeedAndEnergy10s -= dt;
        if (gainX2SpeedAndEnergy10s <= 0) {
            gainX2SpeedAndEnergy10s = 0;
            RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, false);
        }
    }
    if (gainBlade50Percent10s > 0) {
        gainBlade50Percent10s -= dt;
        if (gainBlade50Percent10s <= 0) {
            gainBlade50Percent10s = 0;
            RunPassiveSkill(SkillEnum::GainBlade50Percent10s, false);
        }
    }
}

void FishBehavior::FrameUpdate() {
    engine::FrameProfile::SectionTimer timing(engine::FrameProfile::FishUpdates);
    if (!isInited || isDead) return;
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    if (isRushing) {
        CheckPassiveSkillWhenRush(dt);
        UpdateEnergy(CurEnergy - dt * REDUCE_ENERGY_PER_SECOND * percentEnergyComsume);
        if (CurEnergy <= 0) {
            UpdateEnergy(0);
            Rush(false);
        }
    }
    MapMode mode = CurrentMapMode();
    if (mode == MapMode::SnowBall) {
        CheckTimeSnowBall();
        SnowBall();
    }
    latencyTime -= dt;
    if (latencyTime <= 0) latencySpeed = 0;
    CheckCollectable();
    CountDownTimers(dt);
    UpdateAgent();
    CheckSkillEffect(dt);
    if (mode == MapMode::Relic && CurrentMapId() == "relic") {
        CheckSkillBladeEffect(dt);
        StartCheckSkillBlade();
        CheckTimeUseSkill();
    }
    timeCombo += dt;
}
