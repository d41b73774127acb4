// The skills that count the algae and sushi a fish eats.
#include "fish/fish_behavior.h"
#include "fish/fish_services.h"
#include "fish/fish_skill_cue.h"
#include "fish/fish_skills.h"

// Count gates each effect: while it returns false the method leaves with no bonus and no cue.
void FishSkills::RunPassiveSkillPerAlgae(SkillEnum skill) {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    switch (skill) {
        case SkillEnum::GainSizeAfterEatAlgaes:
            if (!Count(skill, static_cast<float>(tuning.NumberAlgaesToGainSize))) return;
            // Grows the fish's own scale, where the sushi skill adds to plusScale instead; both
            // need ResetCurScale afterwards.
            fish_.CurScale += tuning.SizeGainAfterEatAlgaes;
            fish_.ResetCurScale();
            break;
        case SkillEnum::GainSpeedAfterEatAlgaes:
            if (!Count(skill, static_cast<float>(tuning.NumberAlgaesToGainSpeed))) return;
            fish_.plusSpeed += tuning.SpeedGainAfterEatAlgaes;
            break;
        default:
            return;
    }
    FishSkillCue::Fired(fish_, skill);
}

void FishSkills::RunPassiveSkillPerSushi(SkillEnum skill) {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    switch (skill) {
        case SkillEnum::GainSpeedAfterEatSushi:
            if (!Count(skill, static_cast<float>(tuning.NumberSushiToActiveGainSpeed))) return;
            // A share of the base MoveSpeed, not of the current speed, so repeated gains add up
            // evenly and do not compound: with MoveSpeed 4 and a factor of 0.1, each one adds 0.4.
            fish_.plusSpeed += fish_.Data.FishData.MoveSpeed * tuning.SpeedPercentGainAfterEatSushi;
            break;
        case SkillEnum::GainSizeAfterEatSushi:
            if (!Count(skill, 5)) return;
            fish_.plusScale += 0.05f;
            fish_.ResetCurScale();
            break;
        default:
            return;
    }
    FishSkillCue::Fired(fish_, skill);
}
