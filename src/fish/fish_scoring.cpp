/*
 * Turns a kill into the killer's rewards, working directly on the state of the fish it refers to.
 * CreditKill runs the chain: count the kill, take heads and coins, step the combo, pay points for
 * that step, then run the kill skills and growth. The order matters, because later steps read the
 * kill count and combo that earlier ones have written.
 */
#include "fish/fish_scoring.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "fish/fish_behavior.h"
#include "fish/fish_body.h"
#include "fish/fish_dragon_controller.h"
#include "fish/fish_match.h"
#include "fish/fish_renderer.h"
#include "fish/fish_services.h"
#include "match/arena/pooled_effect.h"  // layering: a kill plays the arena's pooled burst

#include <optional>

int FishScoring::NextCombo(int combo, float sinceLastKill, float duration, int steps) {
    // A kill at exactly `duration` still continues the combo. With 5 steps, 4 goes to 5 and 5 goes
    // back to 1.
    if (sinceLastKill > duration) return 1;
    return combo >= steps ? 1 : combo + 1;
}

void FishScoring::CreditKill(FishBehavior& fishKilled) {
    // Raised first, since the fifth-kill bonus and the snowball growth below read the new count.
    fish_.CurKill += 1;
    // The slash and burst where the victim was caught.
    PooledEffect::Play("killBurst", fishKilled.GetObject().WorldPosition());
    fish_.blade_.GainHeadsOf(fishKilled);
    if (fishKilled.Data.CoinPlus > 0)
        fish_.CollectCoin(fishKilled.Data.CoinPlus, fishKilled.GetObject().WorldPosition());
    FishRenderer* renderer = fish_.fishRenderer.Get();
    // Testing for exactly 5 gives the dragon bonus when the count reaches five and does not add it
    // again at six.
    if (fish_.CurKill == 5 && renderer && renderer->fishBody &&
        renderer->fishBody->GetObject().GetComponent<FishDragonController>()) {
        FishData& record = fish_.Data.FishData;
        record.MoveSpeed += 2;
        record.RushSpeed += 10;
        record.MaxEnergy += 5;
        renderer->fishBody->isActiveDragonFishSkill = true;
    }
    fish_.UpdateCombo();
    fish_.UpdatePoint(FishServices::GamePlay().GetFishPointFromCombo(fish_.CurCombo));
    fish_.CheckPassiveSkillPerKill(fishKilled.Data);
    if (FishBehavior::CurrentMapMode() == MapMode::SnowBall) {
        // A snowball kill may bring no growth, in which case the scale is left alone; other modes
        // grow by a fixed step and check the blade.
        if (std::optional<float> growth = fish_.growth_.SnowBallGrowthAtKill(fish_.CurKill)) fish_.AddScale(*growth);
        if (fish_.isPlayer) FishMatch::Current().ZoomWithKillSnowBall(fish_.CurKill);
    } else {
        fish_.AddScale(FishServices::GamePlay().ScalePerKill);
        fish_.CheckUpdateBlade();
    }
    fish_.CheckTargetMiniFish(fishKilled);
}

void FishScoring::UpdateCombo() {
    const auto& combo = FishServices::GamePlay().ComboInfo;
    fish_.CurCombo = NextCombo(fish_.CurCombo, fish_.timeCombo, combo.ComboDuration,
                               static_cast<int>(combo.PointPerCombo.size()));
    // Cleared only after NextCombo has read the pause since the last kill.
    fish_.timeCombo = 0;
    fish_.CheckMaxCombo();
}

void FishScoring::CheckMaxCombo() {
    int entries = static_cast<int>(FishServices::GamePlay().ComboInfo.PointPerCombo.size());
    if (fish_.CurCombo < entries) return;
    // The buff is pushed only when absent, so the skill list does not collect duplicates.
    if (fish_.HasSkill(SkillEnum::DefaultMaxComboBuff)) {
        engine::Log::Error("Error here, this skill should remove after use");
        return;
    }
    fish_.Data.FishData.Skills.push_back(SkillEnum::DefaultMaxComboBuff);
}

void FishScoring::UpdatePoint(int point) {
    float amount = fish_.precentPoint * static_cast<float>(point);
    // The remembered value drops the fraction but the credited one keeps it: a factor of 1.5 on 5
    // points stores 7 and adds 7.5.
    fish_.lastPointFishKilled = static_cast<int>(amount);
    fish_.Data.AddPoint(amount);
}

void FishScoring::UpdateCoin(int coin) { fish_.CurCoinCollected += coin; }
