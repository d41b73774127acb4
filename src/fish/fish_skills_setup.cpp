// The skills of the fish's set-up and their ends, and the equipment it carries.
#include "fish/fish_behavior.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"
#include "fish/fish_skill_cue.h"
#include "fish/fish_skills.h"

// With isActive false it undoes a skill and shows no cue; skills not listed in that first switch
// have nothing to undo here. With isActive true it applies the skill and shows the cue.
void FishSkills::RunPassiveSkill(SkillEnum skill, bool isActive) {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    if (!isActive) {
        switch (skill) {
            case SkillEnum::Immortal10s:
            case SkillEnum::ImmortalForever:
            case SkillEnum::FirstPlayImmortal5s:
                fish_.SetShieldActive(false);
                break;
            case SkillEnum::NoStaminaComsume:
                // The factor on energy use: 1 is the normal cost and 0, set when the skill starts,
                // makes it free.
                fish_.percentEnergyComsume = 1;
                break;
            case SkillEnum::GainX2SpeedAndEnergy10s:
                // Wipes every other speed bonus too, as the skill always has.
                fish_.percentEnergyComsume = 1;
                fish_.plusSpeed = 0;
                break;
            case SkillEnum::GainBlade50Percent10s:
                if (fish_.fishRenderer) fish_.fishRenderer->SetScaleBlade(0);
                break;
            default:
                break;
        }
        return;
    }
    switch (skill) {
        case SkillEnum::EncreaseDoubleEnergyGetShushi:
            // Added to the running total, so it combines with what other sources gave.
            fish_.percentSushiEnergyGain += 2;
            break;
        case SkillEnum::Immortal10s:
            Shield(6);
            break;
        case SkillEnum::StartWith3Horn:
            AddOwnHeads(3);
            break;
        case SkillEnum::Energy9PointsAddittional:
            fish_.bonusEnergyGain += 9;
            break;
        case SkillEnum::NoStaminaComsume:
            fish_.percentEnergyComsume = 0;
            break;
        case SkillEnum::ExpandAtBegin:
            fish_.CurScale += tuning.PreExpandSkill;
            fish_.ResetCurScale();
            break;
        case SkillEnum::FishClonePassive:
            // Sets the lower bound together with the current scale, so the clone's starting size
            // is also its minimum.
            fish_.minScale = fish_.CurScale = tuning.CloneRushSpawnScale;
            fish_.ResetCurScale();
            break;
        case SkillEnum::ImmortalForever:
            fish_.SetShieldActive(true);
            break;
        case SkillEnum::GainX2SpeedAndEnergy10s:
            fish_.gainX2SpeedAndEnergy10s = 10;
            // Assigned, not added: the bonus becomes one whole WalkSpeed, whatever plusSpeed held
            // before.
            fish_.plusSpeed = fish_.WalkSpeed();
            fish_.percentEnergyComsume = 0;
            break;
        case SkillEnum::GainBlade50Percent10s:
            fish_.gainBlade50Percent10s = 10;
            // The renderer may be absent; the 10 above is set either way.
            if (fish_.fishRenderer) fish_.fishRenderer->SetScaleBlade(0.5f);
            break;
        case SkillEnum::FirstPlayImmortal5s:
            // A fish that also has Immortal10s gets its shield from that skill. Leaving here keeps
            // the two Shield calls from both running, in whichever order the skills are listed.
            if (fish_.HasSkill(SkillEnum::Immortal10s)) return;
            Shield(5);
            break;
        default:
            return;
    }
    FishSkillCue::Fired(fish_, skill);
}

void FishSkills::RunPassiveSkillEquip(SkillEnum skill, bool) {
    switch (skill) {
        case SkillEnum::RushSpawnTrailBuffSpeed:
            // The equipped form puts the trail on the fish itself, while the rush form of the same
            // skill spawns a floating one at intervals.
            fish_.SpawnTrailBuffSpeedSelf();
            break;
        case SkillEnum::GainVacuumAlgae:
            fish_.SpawnVacuumAlgae();
            break;
        case SkillEnum::GainFrontShield:
            fish_.SpawnFrontShield();
            break;
        default:
            return;
    }
    FishSkillCue::Fired(fish_, skill);
}
