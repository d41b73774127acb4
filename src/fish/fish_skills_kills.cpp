// The skills a fish's kills set off: shields, darts, growth, clones, speed and size
// bursts, coins, and the companions' kill skills.
#include "engine/core/log.h"
#include "fish/fish_behavior.h"
#include "fish/fish_services.h"
#include "fish/fish_skill_cue.h"
#include "fish/fish_skills.h"

#include <algorithm>

namespace {

// The flash companions' speed per kill: a base share of MoveSpeed and a share per combo step.
struct FlashShare {
    float base, perCombo;
};

FlashShare FlashOf(SkillEnum skill) {
    switch (skill) {
        case SkillEnum::MiniFlashFish1: return {0.05f, 0.05f};
        case SkillEnum::MiniFlashFish2: return {0.1f, 0.1f};
        // Serves MiniFlashFish3, the only other skill that RunPassiveSkillPerKill sends here.
        default: return {0.2f, 0.1f};
    }
}

}  // namespace

// The running effect has to be erased, not refreshed: StartOrRefresh would find the key, set back
// only the time and keep the amount of the old combo.
void FishSkills::KillSpeedEffect(SkillEnum skill, float amount) {
    // A new kill replaces the running burst with one for the new combo.
    if (auto it = fish_.ListSkillEffect.find(skill); it != fish_.ListSkillEffect.end()) {
        // Copied out before the erase, which destroys the entry that owns the callback. Calling it
        // then takes the old amount off plusSpeed before the new one is added, so bursts do not
        // pile up.
        engine::Callback<> end = it->second.EndDuration;
        fish_.ListSkillEffect.erase(it);
        end();
    } else if (skill == SkillEnum::MiniFlashFish3) {
        engine::Log::Warn("lastCombo = {}", fish_.CurCombo);
    }
    FishBehavior* fish = &fish_;
    StartOrRefresh(
        skill, 500, [fish, amount] { fish->plusSpeed += amount; },
        [fish, amount, skill] {
            TakeBack(fish->plusSpeed, amount);
            if (skill == SkillEnum::MiniFlashFish3) engine::Log::Warn("lastCombo = {}", fish->CurCombo);
        });
}

// A second kill while the effect runs only sets its time back, so the size changes once however
// many kills follow. A negative amount shrinks the fish. ResetCurScale follows both changes to
// plusScale.
void FishSkills::KillScaleEffect(SkillEnum skill, float amount, float seconds) {
    FishBehavior* fish = &fish_;
    StartOrRefresh(
        skill, seconds,
        [fish, amount] {
            fish->plusScale += amount;
            fish->ResetCurScale();
        },
        [fish, amount] {
            // Plain subtraction, not TakeBack, because plusScale may rightly be below zero: a
            // shrink of -0.2 is undone by subtracting -0.2, which gives 0 again.
            fish->plusScale -= amount;
            fish->ResetCurScale();
        });
}

// Leaving a case by break reaches the cue at the end, while return skips it. A kill that only
// moves a counter on, or fails a skill's condition, therefore shows no badge and must use return.
void FishSkills::RunPassiveSkillPerKill(SkillEnum skill, const FishBase& fishKilled) {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    float s = FishServices::ScaleSpeed();
    float moveSpeed = fish_.Data.FishData.MoveSpeed;
    switch (skill) {
        case SkillEnum::Gain4sShieldPerKill:
            Shield(2);
            break;
        case SkillEnum::FireDartPerKill:
            // A kill by a forward dart fires no new one.
            if (fish_.isFromDart) return;
            fish_.SpawnDartForward();
            break;
        case SkillEnum::ExpandPerKill:
            KillScaleEffect(skill, tuning.ExpandPerKillSize, tuning.ExpandPerKillTimeout);
            break;
        case SkillEnum::GainSizeAfterKillEnemies:
            if (!Count(skill, static_cast<float>(tuning.NumberKillToGainSize))) return;
            // Changes CurScale itself with no timed effect behind it, so the growth stays and adds
            // up each time the counter fills, unlike the plusScale bursts.
            fish_.CurScale += tuning.SizePercentGainAfterKillEnemies;
            fish_.ResetCurScale();
            break;
        case SkillEnum::ResetSizeAfterKillEnemies:
            if (!Count(skill, static_cast<float>(tuning.NumberKillToResetSize))) return;
            fish_.CurScale = 1;
            fish_.ResetCurScale();
            break;
        case SkillEnum::GainShieldAfterKillEnemies:
            if (!Count(skill, static_cast<float>(tuning.NumberKillToGainShield))) return;
            Shield(tuning.TimeoutShieldFromKillEnemies);
            break;
        case SkillEnum::GainShieldAfterKillBoss:
            // The one shield here that depends on the victim; it keeps no counter, so each boss
            // killed gives it.
            if (!fishKilled.IsBoss) return;
            Shield(tuning.TimeoutShieldFromKillBoss);
            break;
        case SkillEnum::GainShieldAfterKillEnemies_2:
            if (!Count(skill, static_cast<float>(tuning.NumberKillToGainShield_2))) return;
            Shield(tuning.TimeoutShieldFromKillEnemies_2);
            break;
        case SkillEnum::Gain10SpeedforComboSkill:
            // The speed is added when the combo stands at 2 and taken back when it stands at 1.
            // Higher combos leave it as it is, so a long combo does not add it again at each kill.
            if (fish_.CurCombo == 2)
                fish_.plusSpeed += 0.1f * s;
            else if (fish_.CurCombo == 1)
                TakeBack(fish_.plusSpeed, 0.1f * s);
            else
                return;
            break;
        case SkillEnum::GainMiniBossPerKill:
            // Counted before the test, so kills that spawn nothing use up the allowance too, and
            // no clone comes once the count has passed 5.
            fish_.maxGainMiniBossPerKill += 1;
            // Only a boss has clones (the spawner refuses any other fish).
            if (fish_.maxGainMiniBossPerKill > 5 || !fish_.Data.IsBoss) return;
            SpawnClone();
            break;
        case SkillEnum::Gain10GoldWhenGetPentakill:
            // Tests for exactly 5, so a combo that runs on to 6 or 7 is not paid again.
            if (fish_.CurCombo != 5) return;
            fish_.UpdateCoin(10);
            break;
        case SkillEnum::SpawnMiniBoss:
            if (!fish_.Data.IsBoss) return;
            SpawnClone();
            SpawnClone();
            break;
        case SkillEnum::DefaultMaxComboBuff: {
            Shield(5);
            // Worked out once and captured by value, so the end takes off the same figure that the
            // start added even if MoveSpeed has changed in between. A MoveSpeed of 4 gives 1.2.
            float amount = moveSpeed * 0.3f;
            FishBehavior* fish = &fish_;
            StartOrRefresh(
                skill, 5, [fish, amount] { fish->plusSpeed += amount; },
                [fish, amount] { TakeBack(fish->plusSpeed, amount); });
            break;
        }
        case SkillEnum::MiniRobotFish1:
        case SkillEnum::MiniRobotFish2:
        case SkillEnum::MiniRobotFish3:
            // The counter is kept under the skill's own number, so two different robot skills on
            // one fish each count their own three kills.
            if (!Count(skill, 3)) return;
            Shield(skill == SkillEnum::MiniRobotFish1 ? 2.0f : skill == SkillEnum::MiniRobotFish2 ? 4.0f : 6.0f);
            break;
        case SkillEnum::MiniSushiFish1:
            if (!Count(skill, 3)) return;
            fish_.UpdateEnergy(static_cast<float>(fish_.Data.FishData.MaxEnergy));
            break;
        case SkillEnum::MiniFlashFish1:
        case SkillEnum::MiniFlashFish2:
        case SkillEnum::MiniFlashFish3: {
            FlashShare share = FlashOf(skill);
            // With a MoveSpeed of 10 and a combo of 3, MiniFlashFish1 gives 10 * (0.05 + 0.15) = 2
            // and MiniFlashFish3 gives 10 * (0.2 + 0.3) = 5.
            KillSpeedEffect(skill, moveSpeed * (share.base + share.perCombo * static_cast<float>(fish_.CurCombo)));
            break;
        }
        case SkillEnum::MiniSumoFish1: KillScaleEffect(skill, 0.2f, 2); break;
        case SkillEnum::MiniSumoFish2: KillScaleEffect(skill, 0.3f, 2); break;
        case SkillEnum::MiniSumoFish3: KillScaleEffect(skill, 0.4f, 2); break;
        // The gnome skills use the same effect as the sumo ones with the sign turned. Each has its
        // own key, so a sumo and a gnome effect can run together and their amounts add up in
        // plusScale.
        case SkillEnum::MiniGnomeFish1: KillScaleEffect(skill, -0.2f, 2); break;
        case SkillEnum::MiniGnomeFish2: KillScaleEffect(skill, -0.3f, 2); break;
        case SkillEnum::MiniGnomeFish3: KillScaleEffect(skill, -0.4f, 2); break;
        default:
            return;
    }
    FishSkillCue::Fired(fish_, skill);
}
