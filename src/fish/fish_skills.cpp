#include "fish/fish_skills.h"

#include "engine/core/engine.h"
#include "fish/fish_behavior.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"

#include <algorithm>
#include <vector>

namespace {

// The list walked by a trigger is a copy: a skill may edit the list it is on.
std::vector<SkillEnum> SkillsOf(const FishBehavior& fish) { return fish.Data.FishData.Skills; }

}  // namespace

void FishSkills::CheckPassiveSkill() {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkill(skill, true);
}

void FishSkills::RunPassiveSkill(SkillEnum skill, bool isActive) {
    if (isActive) return;
    switch (skill) {
        case SkillEnum::Immortal10s:
        case SkillEnum::ImmortalForever:
        case SkillEnum::FirstPlayImmortal5s:
            fish_.SetShieldActive(false);
            break;
        default:
            break;
    }
}

void FishSkills::CheckPassiveSkillEquip(bool isRevive) {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillEquip(skill, isRevive);
}

void FishSkills::CheckPassiveSkillPerAlgae() {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillPerAlgae(skill);
}

void FishSkills::CheckPassiveSkillPerSushi() {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillPerSushi(skill);
}

void FishSkills::CheckPassiveSkillPerKill(const FishBase& fishKilled) {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillPerKill(skill, fishKilled);
    fish_.RemovePassiveSkillTemporary();
}

bool FishSkills::CheckPassiveSkillWhenDie() {
    fish_.isActiveBlockDead = false;
    for (SkillEnum skill : SkillsOf(fish_)) {
        fish_.isActiveBlockDead = fish_.RunPassiveSkillWhenDie(skill);
        if (fish_.isActiveBlockDead) break;
    }
    return fish_.isActiveBlockDead;
}

bool FishSkills::RunPassiveSkillWhenDie(SkillEnum skill) {
    if (skill != SkillEnum::ReviveOncePerGame) return false;
    // The first death of the match is held off and undone 3 s later; later deaths count.
    auto [counter, first] = fish_.ListSkillCount.try_emplace(skill, SkillCountBehavior{0, 100});
    if (!first) {
        counter->second.Count += 1;
        return false;
    }
    FishBehavior* owner = &fish_;
    fish_.GetEngine().Delayed().Call(owner, 3, [owner] { owner->ReviveAndResetCurrentBladeProgress(); });
    return true;
}

void FishSkills::CheckPassiveSkillWhenLevelUp() {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillWhenLevelUp(skill);
}

bool FishSkills::CheckPassiveSkillWhenBreakShield() {
    for (SkillEnum skill : SkillsOf(fish_))
        if (fish_.RunPassiveSKillWhenBreakShield(skill)) return true;
    return false;
}

bool FishSkills::RunPassiveSKillWhenBreakShield(SkillEnum skill) {
    return skill == SkillEnum::ImmortalForever || skill == SkillEnum::MiniKnightFish1;
}

bool FishSkills::CheckPassiveSkillWhenAttacked(FishBehavior& attacker) {
    for (SkillEnum skill : SkillsOf(fish_))
        if (fish_.RunPassiveSKillWhenAttacked(skill, attacker)) return true;
    return false;
}

void FishSkills::CheckPassiveSkillWhenRush(float deltaTime) {
    for (SkillEnum skill : SkillsOf(fish_)) fish_.RunPassiveSkillWhenRush(skill, deltaTime);
}

void FishSkills::RunPassiveSkillWhenStartRush() {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    for (SkillEnum skill : SkillsOf(fish_)) {
        if (skill == SkillEnum::RushIncreaseBodySize) {
            fish_.plusScale += tuning.RushIncreaseBodySizePercent;
            fish_.ResetCurScale();
        } else if (skill == SkillEnum::RushIncreaseBladeSize && fish_.fishRenderer) {
            fish_.fishRenderer->SetScaleBlade(tuning.RushIncreaseBladeSizePercent);
        }
    }
}

void FishSkills::StopPassiveSkillWhenEndRush() {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    for (SkillEnum skill : SkillsOf(fish_)) {
        if (skill == SkillEnum::RushIncreaseBodySize) {
            fish_.plusScale -= tuning.RushIncreaseBodySizePercent;
            fish_.ResetCurScale();
        } else if (skill == SkillEnum::RushIncreaseBladeSize && fish_.fishRenderer) {
            fish_.fishRenderer->SetScaleBlade(0);
        }
    }
}

void FishSkills::CountDownTimers(float deltaTime) {
    if (fish_.gainX2SpeedAndEnergy10s > 0) {
        fish_.gainX2SpeedAndEnergy10s -= deltaTime;
        if (fish_.gainX2SpeedAndEnergy10s <= 0) {
            fish_.gainX2SpeedAndEnergy10s = 0;
            fish_.RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, false);
        }
    }
    if (fish_.gainBlade50Percent10s > 0) {
        fish_.gainBlade50Percent10s -= deltaTime;
        if (fish_.gainBlade50Percent10s <= 0) {
            fish_.gainBlade50Percent10s = 0;
            fish_.RunPassiveSkill(SkillEnum::GainBlade50Percent10s, false);
        }
    }
}

void FishSkills::CheckSkillEffect(float deltaTime) {
    std::vector<SkillEnum> ended;
    for (auto& [skill, effect] : fish_.ListSkillEffect) {
        if (effect.SkillDuration <= 0) continue;
        effect.SkillDuration -= deltaTime;
        if (effect.SkillDuration <= 0) ended.push_back(skill);
    }
    for (SkillEnum skill : ended) {
        auto it = fish_.ListSkillEffect.find(skill);
        if (it == fish_.ListSkillEffect.end()) continue;
        it->second.SkillDuration = 0;
        engine::Callback<> end = it->second.EndDuration;
        end();
    }
}

void FishSkills::AddSkillEvent(SkillEnum skill, bool checkDuplicate) {
    if (checkDuplicate && fish_.HasSkill(skill)) return;
    fish_.Data.FishData.Skills.push_back(skill);
    fish_.RunPassiveSkill(skill, true);
}

void FishSkills::RemoveSkillEvent(SkillEnum skill) {
    if (!fish_.HasSkill(skill)) return;
    fish_.RemovePassiveSkill(skill);
    if (!fish_.HasSkill(skill)) fish_.RunPassiveSkill(skill, false);
}

void FishSkills::AddSkill(SkillEnum skill, bool checkDuplicate) {
    if (checkDuplicate && fish_.HasSkill(skill)) return;
    fish_.Data.FishData.Skills.push_back(skill);
}

void FishSkills::RemovePassiveSkill(SkillEnum skill) {
    auto& skills = fish_.Data.FishData.Skills;
    if (auto it = std::find(skills.begin(), skills.end(), skill); it != skills.end()) skills.erase(it);
}

void FishSkills::RemovePassiveSkillTemporary() {
    for (SkillEnum skill : SkillsOf(fish_))
        if (skill == SkillEnum::DefaultMaxComboBuff) fish_.RemovePassiveSkill(skill);
}
