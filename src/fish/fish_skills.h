#pragma once
// The fish's side of its passive skills: the triggers that walk its skill list at
// fixed moments (each step through the fish's own operation, which a controller may
// replace), the skills' timers and timed effects, and the list edits. Of the
// catalogue only what the kill rule and the rush need is here (shield-keeping skills,
// the rush's size boosts).
#include "data/skill_enum.h"

struct FishBase;
class FishBehavior;

class FishSkills {
public:
    explicit FishSkills(FishBehavior& fish) : fish_(fish) {}

    // The triggers.
    void CheckPassiveSkill();
    void CheckPassiveSkillEquip(bool isRevive);
    void CheckPassiveSkillPerAlgae();
    void CheckPassiveSkillPerSushi();
    void CheckPassiveSkillPerKill(const FishBase& fishKilled);
    bool CheckPassiveSkillWhenDie();
    void CheckPassiveSkillWhenLevelUp();
    bool CheckPassiveSkillWhenBreakShield();
    bool CheckPassiveSkillWhenAttacked(FishBehavior& attacker);
    void CheckPassiveSkillWhenRush(float deltaTime);
    void RunPassiveSkillWhenStartRush();
    void StopPassiveSkillWhenEndRush();

    // What a fish of no particular kind does for one skill.
    void RunPassiveSkill(SkillEnum skill, bool isActive);
    bool RunPassiveSkillWhenDie(SkillEnum skill);
    static bool RunPassiveSKillWhenBreakShield(SkillEnum skill);

    // The two ten-second skills run out by the frame, each ending its skill.
    void CountDownTimers(float deltaTime);
    void CheckSkillEffect(float deltaTime);

    void AddSkillEvent(SkillEnum skill, bool checkDuplicate);
    void RemoveSkillEvent(SkillEnum skill);
    void AddSkill(SkillEnum skill, bool checkDuplicate);
    void RemovePassiveSkill(SkillEnum skill);
    void RemovePassiveSkillTemporary();

private:
    FishBehavior& fish_;
};
