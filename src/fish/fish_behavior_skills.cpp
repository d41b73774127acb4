// The fish's passive-skill operations, handed to its skills (FishSkills); the entry
// points of the skill objects, companions, snowballs and relic blade skills.
#include "fish/fish_behavior.h"

// In this family, the Check form takes no skill and the Run form is told which one to run; both
// end in skills_, which holds the rules.
void FishBehavior::CheckPassiveSkill() { skills_.CheckPassiveSkill(); }
void FishBehavior::RunPassiveSkill(SkillEnum skill, bool isActive) { skills_.RunPassiveSkill(skill, isActive); }

// The flag separates a revive from a first equip and is passed on as given.
void FishBehavior::CheckPassiveSkillEquip(bool isRevive) { skills_.CheckPassiveSkillEquip(isRevive); }
void FishBehavior::RunPassiveSkillEquip(SkillEnum skill, bool isRevive) { skills_.RunPassiveSkillEquip(skill, isRevive); }

void FishBehavior::CheckPassiveSkillPerAlgae() { skills_.CheckPassiveSkillPerAlgae(); }
void FishBehavior::RunPassiveSkillPerAlgae(SkillEnum skill) { skills_.RunPassiveSkillPerAlgae(skill); }

void FishBehavior::CheckPassiveSkillPerSushi() { skills_.CheckPassiveSkillPerSushi(); }
void FishBehavior::RunPassiveSkillPerSushi(SkillEnum skill) { skills_.RunPassiveSkillPerSushi(skill); }

// The victim comes in as a const FishBase, so a per-kill skill gets a read-only view of it.
void FishBehavior::CheckPassiveSkillPerKill(const FishBase& fishKilled) { skills_.CheckPassiveSkillPerKill(fishKilled); }
void FishBehavior::RunPassiveSkillPerKill(SkillEnum skill, const FishBase& fishKilled) {
    skills_.RunPassiveSkillPerKill(skill, fishKilled);
}

// The bool must travel back unchanged, since it is the caller's only direct answer from the skills
// at a death.
bool FishBehavior::CheckPassiveSkillWhenDie() { return skills_.CheckPassiveSkillWhenDie(); }
bool FishBehavior::RunPassiveSkillWhenDie(SkillEnum skill) { return skills_.RunPassiveSkillWhenDie(skill); }

// Also reached through UpgradeFishSword, so whatever is added here runs at a sword upgrade as
// well.
void FishBehavior::CheckPassiveSkillWhenLevelUp() { skills_.CheckPassiveSkillWhenLevelUp(); }
void FishBehavior::RunPassiveSkillWhenLevelUp(SkillEnum skill) { skills_.RunPassiveSkillWhenLevelUp(skill); }

// The points come by value: a skill can answer with the bool but can't alter the caller's amount.
bool FishBehavior::CheckPassiveSkillWhenGetPoint(int point) { return skills_.CheckPassiveSkillWhenGetPoint(point); }
bool FishBehavior::RunPassiveSkillWhenGetPoint(SkillEnum skill, int point) {
    return skills_.RunPassiveSkillWhenGetPoint(skill, point);
}

bool FishBehavior::CheckPassiveSkillWhenBreakShield() { return skills_.CheckPassiveSkillWhenBreakShield(); }
bool FishBehavior::RunPassiveSKillWhenBreakShield(SkillEnum skill) { return skills_.RunPassiveSKillWhenBreakShield(skill); }

// Unlike the victim of a kill, the attacker is passed as a mutable FishBehavior, so a skill may
// act back on it.
bool FishBehavior::CheckPassiveSkillWhenAttacked(FishBehavior& attacker) {
    return skills_.CheckPassiveSkillWhenAttacked(attacker);
}
bool FishBehavior::RunPassiveSKillWhenAttacked(SkillEnum skill, FishBehavior& attacker) {
    return skills_.RunPassiveSKillWhenAttacked(skill, attacker);
}

// Needs the time step, as its effect can depend on how long the rush lasts; the start and end of a
// rush have their own calls below.
void FishBehavior::CheckPassiveSkillWhenRush(float deltaTime) { skills_.CheckPassiveSkillWhenRush(deltaTime); }
void FishBehavior::RunPassiveSkillWhenRush(SkillEnum skill, float timeDelta) { skills_.RunPassiveSkillWhenRush(skill, timeDelta); }
void FishBehavior::RunPassiveSkillWhenStartRush() { skills_.RunPassiveSkillWhenStartRush(); }
void FishBehavior::StopPassiveSkillWhenEndRush() { skills_.StopPassiveSkillWhenEndRush(); }

// FrameUpdate calls this after CountDownTimers and UpdateAgent, so the effects see timers already
// reduced by this frame's step.
void FishBehavior::CheckSkillEffect(float deltaTime) { skills_.CheckSkillEffect(deltaTime); }

// Whether a skill already present matters is the caller's choice, made through checkDuplicate here
// and in AddSkill.
void FishBehavior::AddSkillEvent(SkillEnum skill, bool checkDuplicate) { skills_.AddSkillEvent(skill, checkDuplicate); }
void FishBehavior::RemoveSkillEvent(SkillEnum skill) { skills_.RemoveSkillEvent(skill); }
void FishBehavior::AddSkill(SkillEnum skill, bool checkDuplicate) { skills_.AddSkill(skill, checkDuplicate); }
void FishBehavior::RemovePassiveSkill(SkillEnum skill) { skills_.RemovePassiveSkill(skill); }
void FishBehavior::RemovePassiveSkillTemporary() { skills_.RemovePassiveSkillTemporary(); }
void FishBehavior::RunCheckConditionRemoveSkill(SkillEnum skill) { skills_.RunCheckConditionRemoveSkill(skill); }

// InitMiniFish passes false once the fish's own companions are made; CheckTargetMiniFish passes
// true after a kill, when the victim's companions have been taken over or sent back. Both call
// CheckSkillList straight afterwards.
void FishBehavior::CheckPassiveSkillMiniFishAtInit(bool isUpgrade) { skills_.CheckPassiveSkillMiniFishAtInit(isUpgrade); }
void FishBehavior::RunPassiveSkillMiniFishAtInit(SkillEnum skill, bool isUpgrade) {
    skills_.RunPassiveSkillMiniFishAtInit(skill, isUpgrade);
}

void FishBehavior::SwapFishBody() { skills_.SwapFishBody(); }
void FishBehavior::SpawnClone() { skills_.SpawnClone(); }
void FishBehavior::CheckPercentPointOnBladeLevel(int bladeLevel) { skills_.CheckPercentPointOnBladeLevel(bladeLevel); }
// This and the two calls below are made on the fish that met the object; no argument says who left
// it there.
void FishBehavior::OnFishGotChillyWave() { skills_.OnFishGotChillyWave(); }
void FishBehavior::OnFishGotTrailBuffSpeed() { skills_.OnFishGotTrailBuffSpeed(); }
void FishBehavior::OnFishGotGiftBoxTrap() { skills_.OnFishGotGiftBoxTrap(); }
