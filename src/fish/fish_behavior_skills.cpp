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

// The fish calls these at their moments; companions, skill objects, snowballs and
// relic blade skills are not in the game yet, so each does nothing for now.
void FishBehavior::InitMiniFish() {}  // builds the fish's companions at spawn
void FishBehavior::CheckPassiveSkillMiniFishAtInit(bool) {}  // gives the companions their skills
void FishBehavior::RunPassiveSkillMiniFishAtInit(SkillEnum, bool) {}  // one companion skill
void FishBehavior::SetNewParentForMinifish(MinifishBehavior&) {}  // takes over a victim's companion
void FishBehavior::CheckTargetMiniFish(FishBehavior&) {}  // sends the companions after a kill
void FishBehavior::SpawnDartFloating(bool) {}  // the dart skill's floating darts
void FishBehavior::SpawnDartForward() {}  // the dart skill's forward dart
void FishBehavior::SpawnInkFloating() {}  // the ink skill's cloud
void FishBehavior::SpawnChillyWaveFloating(bool) {}  // the chilly wave skill's wave
void FishBehavior::SpawnTrailBuffSpeedFloating(bool) {}  // the speed trail left for others
void FishBehavior::SpawnGiftBoxTrapFloating(bool) {}  // the gift box trap
void FishBehavior::SpawnVacuumAlgae() {}  // the algae vacuum around the fish
void FishBehavior::SpawnFrontShield() {}  // the shield before the fish
void FishBehavior::SpawnTrailBuffSpeedSelf() {}  // the fish's own speed trail
void FishBehavior::SwapFishBody(const std::string&) {}  // takes another fish's body
void FishBehavior::CheckPercentPointOnBladeLevel(int) {}  // the blade level's point bonus
void FishBehavior::OnFishGotChillyWave() {}  // slowed by a chilly wave
void FishBehavior::OnFishGotTrailBuffSpeed() {}  // sped up by a speed trail
void FishBehavior::OnFishGotGiftBoxTrap() {}  // caught by a gift box trap
void FishBehavior::CheckSkillBladeEffect(float) {}  // the relic blade skill's effect over time
void FishBehavior::StartCheckSkillBlade() {}  // starts the relic blade skill's watch
void FishBehavior::CheckTimeUseSkill() {}  // the relic blade skill's cooldown
void FishBehavior::ActiveBladeSkill(SkillsBladeEnum) {}  // sets a relic blade skill off
void FishBehavior::SpawnSnowBall(bool) {}  // throws a snowball on the snowball map
void FishBehavior::CheckBuffSnowBall() {}  // the snowball map's buffs
void FishBehavior::RandomBladeLevelSnowBall() {}  // the snowball map's random blade level
void FishBehavior::CheckTimeSnowBall() {}  // the snowball throw's cooldown
void FishBehavior::SnowBall() {}  // the snowball map's throw
