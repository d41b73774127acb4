// The fish's passive-skill operations, handed to its skills (FishSkills); the entry
// points of the skill objects, companions, snowballs and relic blade skills.
#include "fish/fish_behavior.h"

void FishBehavior::CheckPassiveSkill() { skills_.CheckPassiveSkill(); }
void FishBehavior::RunPassiveSkill(SkillEnum skill, bool isActive) { skills_.RunPassiveSkill(skill, isActive); }

void FishBehavior::CheckPassiveSkillEquip(bool isRevive) { skills_.CheckPassiveSkillEquip(isRevive); }
void FishBehavior::RunPassiveSkillEquip(SkillEnum, bool) {}

void FishBehavior::CheckPassiveSkillPerAlgae() { skills_.CheckPassiveSkillPerAlgae(); }
void FishBehavior::RunPassiveSkillPerAlgae(SkillEnum) {}

void FishBehavior::CheckPassiveSkillPerSushi() { skills_.CheckPassiveSkillPerSushi(); }
void FishBehavior::RunPassiveSkillPerSushi(SkillEnum) {}

void FishBehavior::CheckPassiveSkillPerKill(const FishBase& fishKilled) { skills_.CheckPassiveSkillPerKill(fishKilled); }
void FishBehavior::RunPassiveSkillPerKill(SkillEnum, const FishBase&) {}

bool FishBehavior::CheckPassiveSkillWhenDie() { return skills_.CheckPassiveSkillWhenDie(); }
bool FishBehavior::RunPassiveSkillWhenDie(SkillEnum skill) { return skills_.RunPassiveSkillWhenDie(skill); }

void FishBehavior::CheckPassiveSkillWhenLevelUp() { skills_.CheckPassiveSkillWhenLevelUp(); }
void FishBehavior::RunPassiveSkillWhenLevelUp(SkillEnum) {}

bool FishBehavior::CheckPassiveSkillWhenGetPoint(int) { return false; }

bool FishBehavior::CheckPassiveSkillWhenBreakShield() { return skills_.CheckPassiveSkillWhenBreakShield(); }
bool FishBehavior::RunPassiveSKillWhenBreakShield(SkillEnum skill) {
    return FishSkills::RunPassiveSKillWhenBreakShield(skill);
}

bool FishBehavior::CheckPassiveSkillWhenAttacked(FishBehavior& attacker) {
    return skills_.CheckPassiveSkillWhenAttacked(attacker);
}
bool FishBehavior::RunPassiveSKillWhenAttacked(SkillEnum, FishBehavior&) { return false; }

void FishBehavior::CheckPassiveSkillWhenRush(float deltaTime) { skills_.CheckPassiveSkillWhenRush(deltaTime); }
void FishBehavior::RunPassiveSkillWhenRush(SkillEnum, float) {}
void FishBehavior::RunPassiveSkillWhenStartRush() { skills_.RunPassiveSkillWhenStartRush(); }
void FishBehavior::StopPassiveSkillWhenEndRush() { skills_.StopPassiveSkillWhenEndRush(); }

void FishBehavior::CheckSkillEffect(float deltaTime) { skills_.CheckSkillEffect(deltaTime); }

void FishBehavior::AddSkillEvent(SkillEnum skill, bool checkDuplicate) { skills_.AddSkillEvent(skill, checkDuplicate); }
void FishBehavior::RemoveSkillEvent(SkillEnum skill) { skills_.RemoveSkillEvent(skill); }
void FishBehavior::AddSkill(SkillEnum skill, bool checkDuplicate) { skills_.AddSkill(skill, checkDuplicate); }
void FishBehavior::RemovePassiveSkill(SkillEnum skill) { skills_.RemovePassiveSkill(skill); }
void FishBehavior::RemovePassiveSkillTemporary() { skills_.RemovePassiveSkillTemporary(); }

// The fish calls these at their moments; companions, skill objects, snowballs and
// relic blade skills are not in the game yet, so each does nothing for now.
void FishBehavior::CheckPassiveSkillMiniFishAtInit(bool) {}  // gives the companions their skills
void FishBehavior::RunPassiveSkillMiniFishAtInit(SkillEnum, bool) {}  // one companion skill
void FishBehavior::SwapFishBody(const std::string&) {}  // takes another fish's body
void FishBehavior::CheckPercentPointOnBladeLevel(int) {}  // the blade level's point bonus
void FishBehavior::OnFishGotChillyWave() {}  // slowed by a chilly wave
void FishBehavior::OnFishGotTrailBuffSpeed() {}  // sped up by a speed trail
void FishBehavior::OnFishGotGiftBoxTrap() {}  // caught by a gift box trap
