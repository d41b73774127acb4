// The skills of a rush: the rush-interval spawns on the shared timer, the
// companions' rush-second counters, the full-energy boost, and the size boosts that
// last as long as the rush.
#include "fish/fish_behavior.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"
#include "fish/fish_skill_cue.h"
#include "fish/fish_skills.h"

// Adds the frame's time and tells whether a spawn is due. It returns true at most once a call.
bool FishSkills::RushInterval(float interval, float timeDelta) {
    // Every rush-interval skill of the fish shares the one timer; the first to run
    // sets its interval until the next set-up.
    if (fish_.rushIntervalSkill == 0) fish_.rushIntervalSkill = interval;
    fish_.rushSkillTime += timeDelta;
    // An interval of zero or less never fires; without this test it would fire on every call.
    if (fish_.rushIntervalSkill <= 0 || fish_.rushSkillTime < fish_.rushIntervalSkill) return false;
    // The surplus is kept, so spawns do not drift with the frame rate: with an interval of 2, a
    // timer at 2.1 fires and goes on from 0.1.
    fish_.rushSkillTime -= fish_.rushIntervalSkill;
    return true;
}

// Works like RushInterval, but with a counter for each skill, so companions neither share a timer
// with one another nor touch the fish's own.
bool FishSkills::RushSeconds(SkillEnum skill, float start, float max, float timeDelta) {
    // An existing counter is left as it is, so start and max matter only on the first call. A
    // start of 0.25 with a max of 1 gives the first spawn after about 0.75 seconds of rushing,
    // then one each second.
    auto [it, first] = fish_.ListSkillCount.try_emplace(skill, SkillCountBehavior{start, max});
    SkillCountBehavior& counter = it->second;
    counter.Count += timeDelta;
    // The frame that makes the counter only counts.
    if (first || counter.Count < counter.MaxCount) return false;
    counter.Count -= counter.MaxCount;
    return true;
}

// Called with the frame's time during a rush. Cases return while nothing happens, so the cue at
// the end goes only with a real effect.
void FishSkills::RunPassiveSkillWhenRush(SkillEnum skill, float timeDelta) {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    switch (skill) {
        case SkillEnum::RushSpawnDart:
            if (!RushInterval(tuning.IntervalDartFloating, timeDelta)) return;
            fish_.SpawnDartFloating(false);
            break;
        case SkillEnum::RushSpawnInk:
            if (!RushInterval(tuning.IntervalInkFloating, timeDelta)) return;
            fish_.SpawnInkFloating();
            break;
        case SkillEnum::RushSpawnChillyWave:
            if (!RushInterval(tuning.IntervalChillyWaveFloating, timeDelta)) return;
            fish_.SpawnChillyWaveFloating(false);
            break;
        case SkillEnum::RushSpawnClone:
            if (!RushInterval(tuning.IntervalRushSpawnClone, timeDelta)) return;
            // Only a boss makes clones here; for another fish the interval passes with no spawn
            // and no cue.
            if (!fish_.Data.IsBoss) return;
            SpawnClone();
            break;
        case SkillEnum::RushSpawnTrailBuffSpeed:
            if (!RushInterval(tuning.IntervalRushSpawnTrailBuffSpeed, timeDelta)) return;
            fish_.SpawnTrailBuffSpeedFloating(false);
            break;
        case SkillEnum::RushSpawnGiftBoxTrap:
            if (!RushInterval(tuning.IntervalGiftBoxTrapFloating, timeDelta)) return;
            fish_.SpawnGiftBoxTrapFloating(false);
            break;
        case SkillEnum::GainSpeedRushWhenFullEnergy: {
            // Read before the branches below change plusSpeedRush; the test at the end of the case
            // needs the old state to tell when the boost comes on.
            bool wasOn = fish_.plusSpeedRush > 0;
            float max = static_cast<float>(fish_.Data.FishData.MaxEnergy);
            // A fish with no maximum energy takes the other branch, which also avoids a division
            // by zero. With 90 energy of 100 and a threshold of 0.8, the boost is on.
            if (max > 0 && fish_.CurEnergy / max >= tuning.PercentFullManaToActiveSkill) {
                fish_.percentEnergyComsume = fish_.isUseEngineHeart ? 0 : tuning.PercentEnergyCost;
                fish_.plusSpeedRush = tuning.SpeedGainWhenFullEnergy;
            } else {
                // With the engine heart in use, falling below the threshold leaves the boost and
                // the energy cost as they are.
                if (fish_.isUseEngineHeart) return;
                fish_.percentEnergyComsume = 1;
                fish_.plusSpeedRush = 0;
            }
            // Worked out from the base rush speed each time, so the boost does not pile up from
            // frame to frame.
            fish_.CurSpeed = fish_.Data.FishData.RushSpeed * FishServices::ScaleSpeed() + fish_.plusSpeedRush;
            // Shown when the boost comes on, not every frame it lasts.
            if (wasOn || fish_.plusSpeedRush <= 0) return;
            break;
        }
        case SkillEnum::MiniNinjaFish1:
        case SkillEnum::MiniNinjaFish2:
        case SkillEnum::MiniNinjaFish3: {
            // The higher the tier, the shorter the wait between darts: 1, 0.5 and 0.33 seconds.
            float max = skill == SkillEnum::MiniNinjaFish1 ? 1.0f : skill == SkillEnum::MiniNinjaFish2 ? 0.5f : 0.33f;
            if (!RushSeconds(skill, 0.25f, max, timeDelta)) return;
            fish_.SpawnDartFloating(false);
            break;
        }
        case SkillEnum::MiniSnowFish1:
        case SkillEnum::MiniSnowFish2:
        case SkillEnum::MiniSnowFish3: {
            float max = skill == SkillEnum::MiniSnowFish1 ? 0.75f : skill == SkillEnum::MiniSnowFish2 ? 0.33f : 0.133f;
            if (!RushSeconds(skill, 0.167f, max, timeDelta)) return;
            fish_.SpawnChillyWaveFloating(false);
            break;
        }
        default:
            return;
    }
    FishSkillCue::Fired(fish_, skill);
}

void FishSkills::RunPassiveSkillWhenStartRush() {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    // Walks a copy of the list, so the loop stays valid even if a call made inside it replaces the
    // fish's data.
    for (SkillEnum skill : std::vector<SkillEnum>(fish_.Data.FishData.Skills)) {
        if (skill == SkillEnum::RushIncreaseBodySize) {
            // StopPassiveSkillWhenEndRush takes off the same amount, so the two must run in pairs
            // and read the same setting.
            fish_.plusScale += tuning.RushIncreaseBodySizePercent;
            fish_.ResetCurScale();
        } else if (skill == SkillEnum::RushIncreaseBladeSize) {
            if (fish_.fishRenderer) fish_.fishRenderer->SetScaleBlade(tuning.RushIncreaseBladeSizePercent);
        } else {
            // Skills with no effect at the start of a rush skip the cue.
            continue;
        }
        FishSkillCue::Fired(fish_, skill);
    }
}

void FishSkills::StopPassiveSkillWhenEndRush() {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    for (SkillEnum skill : std::vector<SkillEnum>(fish_.Data.FishData.Skills)) {
        if (skill == SkillEnum::RushIncreaseBodySize) {
            // Subtracted, not zeroed, because plusScale also holds lasting gains such as the one
            // from sushi.
            fish_.plusScale -= tuning.RushIncreaseBodySizePercent;
            fish_.ResetCurScale();
        } else if (skill == SkillEnum::RushIncreaseBladeSize && fish_.fishRenderer) {
            // Zero is the value for no blade boost, as at the end of GainBlade50Percent10s.
            fish_.fishRenderer->SetScaleBlade(0);
        }
    }
}
