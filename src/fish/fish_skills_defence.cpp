// The skills that answer for the fish: at its death, when its shield would break
// and when it is attacked.
#include "engine/core/engine.h"
#include "fish/fish_behavior.h"
#include "fish/fish_skill_cue.h"
#include "fish/fish_skills.h"

#include <cmath>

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
    FishSkillCue::Fired(fish_, skill);
    return true;
}

bool FishSkills::RunPassiveSKillWhenBreakShield(SkillEnum skill) {
    if (skill == SkillEnum::ImmortalForever) return true;
    if (skill != SkillEnum::MiniKnightFish1) return false;
    FishSkillCue::Fired(fish_, skill);
    return true;
}

bool FishSkills::RunPassiveSKillWhenAttacked(SkillEnum skill, FishBehavior& attacker) {
    if (skill != SkillEnum::GainFrontShield) return false;
    // Only a head-on attack meets the shield in front of the fish.
    float apart = std::abs(fish_.CurAngle - attacker.CurAngle);
    if (!(apart > 155 && apart < 205)) return false;
    FishSkillCue::Fired(fish_, skill);
    return true;
}
