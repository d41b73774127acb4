// The fish's side of its passive skills: the triggers that walk its skill list at
// fixed moments, the timed effects and the list edits. Of the catalogue only what
// the kill rule and the rush need is here (shield-keeping skills, the rush's size
// boosts); the rest of the catalogue, relic blade skills, companions, snowballs and
// skill objects are still to come, and their entry points do nothing yet.
#include "fish/fish_behavior.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"

#include <algorithm>

namespace {

// The list walked by a trigger is a copy: a skill may edit the list it is on.
std::vector<SkillEnum> SkillsOf(const FishBehavior& fish) { return fish.Data.FishData.Skills; }

}  // namespace

void FishBehavior::CheckPassiveSkill() {
    for (SkillEnum skill : SkillsOf(*this)) RunPassiveSkill(skill, true);
}

void FishBehavior::RunPassiveSkill(SkillEnum skill, bool isActive) {
    if (isActive) return;
    switch (skill) {
        case SkillEnum::Immortal10s:
        case SkillEnum::ImmortalForever:
        case SkillEnum::FirstPlayImmortal5s:
            SetShieldActive(false);
            break;
        default:
            break;
    }
}

void FishBehavior::CheckPassiveSkillEquip(bool isRevive) {
    for (SkillEnum skill : SkillsOf(*this)) RunPassiveSkillEquip(skill, isRevive);
}
void FishBehavior::RunPassiveSkillEquip(SkillEnum, bool) {}

void FishBehavior::CheckPassiveSkillPerAlgae() {
    for (SkillEnum skill : SkillsOf(*this)) RunPassiveSkillPerAlgae(skill);
}
void FishBehavior::RunPassiveSkillPerAlgae(SkillEnum) {}

void FishBehavior::CheckPassiveSkillPerSushi() {
    for (SkillEnum skill : SkillsOf(*this)) RunPassiveSkillPerSushi(skill);
}
void FishBehavior::RunPassiveSkillPerSushi(SkillEnum) {}

void FishBehavior::CheckPassiveSkillPerKill(const FishBase& fishKilled) {
    for (SkillEnum skill : SkillsOf(*this)) RunPassiveSkillPerKill(skill, fishKilled);
    RemovePassiveSkillTemporary();
}
void FishBehavior::RunPassiveSkillPerKill(SkillEnum, const FishBase&) {}

bool FishBehavior::CheckPassiveSkillWhenDie() {
    isActiveBlockDead = false;
    for (SkillEnum skill : SkillsOf(*this)) {
        isActiveBlockDead = RunPassiveSkillWhenDie(skill);
        if (isActiveBlockDead) break;
    }
    return isActiveBlockDead;
}
bool FishBehavior::RunPassiveSkillWhenDie(SkillEnum skill) {
    if (skill != SkillEnum::ReviveOncePerGame) return false;
    // The first death of the match is held off and undone 3 s later; later deaths count.
    auto [counter, first] = ListSkillCount.try_emplace(skill, SkillCountBehavior{0, 100});
    if (!first) {
        counter->second.Count += 1;
        return false;
    }
    GetEngine().Delayed().Call(this, 3, [this] { ReviveAndResetCurrentBladeProgress(); });
    return true;
}

void FishBehavior::CheckPassiveSkillWhenLevelUp() {
    for (SkillEnum skill : SkillsOf(*this)) RunPassiveSkillWhenLevelUp(skill);
}
void FishBehavior::RunPassiveSkillWhenLevelUp(SkillEnum) {}

bool FishBehavior::CheckPassiveSkillWhenGetPoint(int) { return false; }

bool FishBehavior::CheckPassiveSkillWhenBreakShield() {
    for (SkillEnum skill : SkillsOf(*this))
        if (RunPassiveSKillWhenBreakShield(skill)) return true;
    return false;
}

bool FishBehavior::RunPassiveSKillWhenBreakShield(SkillEnum skill) {
    return skill == SkillEnum::ImmortalForever || skill == SkillEnum::MiniKnightFish1;
}

bool FishBehavior::CheckPassiveSkillWhenAttacked(FishBehavior& attacker) {
    for (SkillEnum skill : SkillsOf(*this))
        if (RunPassiveSKillWhenAttacked(skill, attacker)) return true;
    return false;
}
bool FishBehavior::RunPassiveSKillWhenAttacked(SkillEnum, FishBehavior&) { return false; }

void FishBehavior::CheckPassiveSkillWhenRush(float deltaTime) {
    for (SkillEnum skill : SkillsOf(*this)) RunPassiveSkillWhenRush(skill, deltaTime);
}
void FishBehavior::RunPassiveSkillWhenRush(SkillEnum, float) {}

void FishBehavior::RunPassiveSkillWhenStartRush() {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    for (SkillEnum skill : SkillsOf(*this)) {
        if (skill == SkillEnum::RushIncreaseBodySize) {
            plusScale += tuning.RushIncreaseBodySizePercent;
            ResetCurScale();
        } else if (skill == SkillEnum::RushIncreaseBladeSize && fishRenderer) {
            fishRenderer->SetScaleBlade(tuning.RushIncreaseBladeSizePercent);
        }
    }
}

void FishBehavior::StopPassiveSkillWhenEndRush() {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    for (SkillEnum skill : SkillsOf(*this)) {
        if (skill == SkillEnum::RushIncreaseBodySize) {
            plusScale -= tuning.RushIncreaseBodySizePercent;
            ResetCurScale();
        } else if (skill == SkillEnum::RushIncreaseBladeSize && fishRenderer) {
            fishRenderer->SetScaleBlade(0);
        }
    }
}

void FishBehavior::CheckSkillEffect(float deltaTime) {
    std::vector<SkillEnum> ended;
    for (auto& [skill, effect] : ListSkillEffect) {
        if (effect.SkillDuration <= 0) continue;
        effect.SkillDuration -= deltaTime;
        if (effect.SkillDuration <= 0) ended.push_back(skill);
    }
    for (SkillEnum skill : ended) {
        auto it = ListSkillEffect.find(skill);
        if (it == ListSkillEffect.end()) continue;
        it->second.SkillDuration = 0;
        engine::Callback<> end = it->second.EndDuration;
        end();
    }
}

void FishBehavior::AddSkillEvent(SkillEnum skill, bool checkDuplicate) {
    if (checkDuplicate && HasSkill(skill)) return;
    Data.FishData.Skills.push_back(skill);
    RunPassiveSkill(skill, true);
}

void FishBehavior::RemoveSkillEvent(SkillEnum skill) {
    if (!HasSkill(skill)) return;
    RemovePassiveSkill(skill);
    if (!HasSkill(skill)) RunPassiveSkill(skill, false);
}

void FishBehavior::AddSkill(SkillEnum skill, bool checkDuplicate) {
    if (checkDuplicate && HasSkill(skill)) return;
    Data.FishData.Skills.push_back(skill);
}

void FishBehavior::RemovePassiveSkill(SkillEnum skill) {
    auto& skills = Data.FishData.Skills;
    if (auto it = std::find(skills.begin(), skills.end(), skill); it != skills.end()) skills.erase(it);
}

void FishBehavior::RemovePassiveSkillTemporary() {
    for (SkillEnum skill : SkillsOf(*this))
        if (skill == SkillEnum::DefaultMaxComboBuff) RemovePassiveSkill(skill);
}

// Companions, skill objects, snowballs and relic blade skills: later work.
void FishBehavior::InitMiniFish() {}
void FishBehavior::CheckPassiveSkillMiniFishAtInit(bool) {}
void FishBehavior::RunPassiveSkillMiniFishAtInit(SkillEnum, bool) {}
void FishBehavior::SetNewParentForMinifish(MinifishBehavior&) {}
void FishBehavior::CheckTargetMiniFish(FishBehavior&) {}
void FishBehavior::SpawnDartFloating(bool) {}
void FishBehavior::SpawnDartForward() {}
void FishBehavior::SpawnInkFloating() {}
void FishBehavior::SpawnChillyWaveFloating(bool) {}
void FishBehavior::SpawnTrailBuffSpeedFloating(bool) {}
void FishBehavior::SpawnGiftBoxTrapFloating(bool) {}
void FishBehavior::SpawnVacuumAlgae() {}
void FishBehavior::SpawnFrontShield() {}
void FishBehavior::SpawnTrailBuffSpeedSelf() {}
void FishBehavior::SwapFishBody(const std::string&) {}
void FishBehavior::CheckPercentPointOnBladeLevel(int) {}
void FishBehavior::OnFishGotChillyWave() {}
void FishBehavior::OnFishGotTrailBuffSpeed() {}
void FishBehavior::OnFishGotGiftBoxTrap() {}
void FishBehavior::CheckSkillBladeEffect(float) {}
void FishBehavior::StartCheckSkillBlade() {}
void FishBehavior::CheckTimeUseSkill() {}
void FishBehavior::ActiveBladeSkill(SkillsBladeEnum) {}
void FishBehavior::SpawnSnowBall(bool) {}
void FishBehavior::CheckBuffSnowBall() {}
void FishBehavior::RandomBladeLevelSnowBall() {}
void FishBehavior::CheckTimeSnowBall() {}
void FishBehavior::SnowBall() {}
