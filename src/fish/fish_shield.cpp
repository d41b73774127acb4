/*
 * Decides whether a fish can be caught and runs its shield time, which is stored on the fish as
 * importalTimeout. ActiveRevive starts the time, CountDown reduces it, and Break ends it early.
 */
#include "fish/fish_shield.h"

#include "fish/fish_behavior.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"

bool FishShield::CanCatch() const {
    return !fish_.HasSkill(SkillEnum::ImmortalForever) && !(fish_.importalTimeout > 0);
}

bool FishShield::CanBlockAttack(FishBehavior& attacker) {
    // The skill check stands first so that it runs even when the fish cannot be caught anyway; the
    // other order would skip it.
    return fish_.CheckPassiveSkillWhenAttacked(attacker) || !fish_.CanCatch();
}

void FishShield::Break() {
    // A skill that handles the break leaves both the remaining time and the visible shield
    // untouched.
    if (fish_.CheckPassiveSkillWhenBreakShield()) return;
    fish_.importalTimeout = 0;
    fish_.SetShieldActive(false);
}

void FishShield::ActiveRevive() {
    fish_.importalTimeout = FishServices::GamePlay().ReviveShieldTimeout;
    fish_.SetShieldActive(true);
}

void FishShield::Show(bool isActive) {
    if (!fish_.fishRenderer) return;
    if (isActive) {
        bool invincible = fish_.HasSkill(SkillEnum::ImmortalForever) || fish_.HasSkill(SkillEnum::MiniKnightFish1);
        fish_.fishRenderer->SetShield(true, invincible);
    } else {
        fish_.fishRenderer->SetShield(false, fish_.HasSkill(SkillEnum::ImmortalForever));
    }
}

void FishShield::CountDown(float deltaTime) {
    if (fish_.importalTimeout > 0) {
        fish_.importalTimeout -= deltaTime;
        // Tested inside the outer check, so the end is handled once, on the frame that crosses
        // zero.
        if (fish_.importalTimeout <= 0) {
            fish_.importalTimeout = 0;
            fish_.RunPassiveSkill(SkillEnum::Immortal10s, false);
        }
    }
}
