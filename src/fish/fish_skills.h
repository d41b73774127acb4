#pragma once
// The fish's side of its passive skills: the triggers that walk its skill list at
// fixed moments (each step through the fish's own operation, which a controller may
// replace), the skills' counters, the shared rush timer and the timed effects, the
// list edits, and what every skill of the catalogue does at its moment. The
// catalogue is split by moment: fish_skills_setup.cpp (set-up, end, equipment),
// _pickups (algae, sushi), _kills, _rush, _level (level-up, the body swap), _defence
// (death, shield, attack), _companions and _hits (what skill objects do to a fish).
#include "data/skill_enum.h"

#include <array>
#include <cstdint>
#include <functional>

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
    bool CheckPassiveSkillWhenGetPoint(int point);
    bool CheckPassiveSkillWhenBreakShield();
    bool CheckPassiveSkillWhenAttacked(FishBehavior& attacker);
    void CheckPassiveSkillWhenRush(float deltaTime);
    void RunPassiveSkillWhenStartRush();
    void StopPassiveSkillWhenEndRush();
    void CheckPassiveSkillMiniFishAtInit(bool isUpgrade);

    // What a fish of no particular kind does for one skill at each moment.
    void RunPassiveSkill(SkillEnum skill, bool isActive);
    void RunPassiveSkillEquip(SkillEnum skill, bool isRevive);
    void RunPassiveSkillPerAlgae(SkillEnum skill);
    void RunPassiveSkillPerSushi(SkillEnum skill);
    void RunPassiveSkillPerKill(SkillEnum skill, const FishBase& fishKilled);
    bool RunPassiveSkillWhenDie(SkillEnum skill);
    void RunPassiveSkillWhenLevelUp(SkillEnum skill);
    bool RunPassiveSkillWhenGetPoint(SkillEnum skill, int point) { return false; }
    bool RunPassiveSKillWhenBreakShield(SkillEnum skill);
    bool RunPassiveSKillWhenAttacked(SkillEnum skill, FishBehavior& attacker);
    void RunPassiveSkillWhenRush(SkillEnum skill, float timeDelta);
    void RunPassiveSkillMiniFishAtInit(SkillEnum skill, bool isUpgrade);

    // The two ten-second skills run out by the frame, each ending its skill.
    void CountDownTimers(float deltaTime);
    void CheckSkillEffect(float deltaTime);

    void AddSkillEvent(SkillEnum skill, bool checkDuplicate);
    void RemoveSkillEvent(SkillEnum skill);
    void AddSkill(SkillEnum skill, bool checkDuplicate);
    void RemovePassiveSkill(SkillEnum skill);
    void RemovePassiveSkillTemporary();
    void RunCheckConditionRemoveSkill(SkillEnum skill);

    void SwapFishBody();
    void CheckPercentPointOnBladeLevel(int bladeLevel);
    void SpawnClone();
    void OnFishGotChillyWave();
    void OnFishGotTrailBuffSpeed();
    void OnFishGotGiftBoxTrap();

    // Shield for at least `seconds`, shown.
    void Shield(float seconds);
    // Heads of the fish's own kind on its blade, each counting toward the blade level.
    void AddOwnHeads(int count);
    // A kill, pickup or death counter: true when this event makes the skill act.
    bool Count(SkillEnum skill, float maxCount);
    // Starts a timed effect under `key`, whose end runs `undo`; a running one only has
    // its time set back. True when a new effect started.
    bool StartOrRefresh(SkillEnum key, float seconds, const std::function<void()>& start,
                        const std::function<void()>& undo);
    // Takes back speed that an effect added, never below nothing.
    static void TakeBack(float& field, float amount);

    // What has fired on this fish since its set-up (for the match dump), and when
    // its cues may show again.
    void CountFired(SkillEnum skill);
    int FiredCount(SkillEnum skill) const;
    void ResetFired();
    // True when the skill's cue may show now; then it rests for `rest` seconds.
    bool TakeCueTurn(SkillEnum skill, float now, float rest);
    // The place beside the other badges shown at the same moment.
    int NextCueSlot(float now);

private:
    // One step of the shared rush timer for a rush-interval skill: true when it spawns.
    bool RushInterval(float interval, float timeDelta);
    // One step of a rush-second counter: true when it spawns.
    bool RushSeconds(SkillEnum skill, float start, float max, float timeDelta);
    void KillSpeedEffect(SkillEnum skill, float amount);
    void KillScaleEffect(SkillEnum skill, float amount, float seconds);

    FishBehavior& fish_;
    // A swapped body that carries the swap skill again swaps again; a few times at most.
    int swapDepth_ = 0;
    std::array<std::uint16_t, kSkillCount> fired_{};
    std::array<float, kSkillCount> cueRest_{};
    float lastCue_ = -1;
    int cueSlot_ = 0;
};

// The skill's place in number order (AllSkills), -1 for a number that names no skill.
int SkillSlot(SkillEnum skill);
