// The companions' skills of their own trigger: at the fish's set-up and after each kill.
#include "fish/fish_behavior.h"
#include "fish/fish_skill_cue.h"
#include "fish/fish_skills.h"

void FishSkills::RunPassiveSkillMiniFishAtInit(SkillEnum skill, bool isUpgrade) {
    switch (skill) {
        case SkillEnum::MiniAthleteFish1:
            fish_.percentEnergyComsume = 0.5f;
            break;
        case SkillEnum::MiniAthleteFish2:
            fish_.percentEnergyComsume = 0;
            break;
        case SkillEnum::MiniChefFish1:
        case SkillEnum::MiniChefFish2: {
            float gain = skill == SkillEnum::MiniChefFish2 && !isUpgrade ? 0.6f : 0.3f;
            fish_.percentAlgaeEnergyGain += gain;
            fish_.percentSushiEnergyGain += gain;
            break;
        }
        case SkillEnum::MiniAssassinFish1:
            AddOwnHeads(2);
            break;
        case SkillEnum::MiniAssassinFish2:
            AddOwnHeads(isUpgrade ? 1 : 4);
            break;
        case SkillEnum::MiniAssassinFish3:
            AddOwnHeads(isUpgrade ? 1 : 6);
            break;
        default:
            return;
    }
    // The drain factors only show when set; the rest show each time they act.
    if (isUpgrade && (skill == SkillEnum::MiniAthleteFish1 || skill == SkillEnum::MiniAthleteFish2)) return;
    FishSkillCue::Fired(fish_, skill);
}
