// The fish's kill operations, handed to the kill rule (FishKillRule), to what a kill
// earns (FishScoring), to the blade's levels (FishBladeProgress), to the size
// (FishGrowth) and to the shield (FishShield).
#include "fish/fish_behavior.h"

void FishBehavior::OnWordCollider2D(engine::Collider2D& other) { killRule_.BladeTouch(other); }
void FishBehavior::OnTouchGoldenFish(engine::Object& touched) { killRule_.TouchGoldenFish(touched); }

// This fish is the defender and the argument is the one striking. The answer comes back alone;
// breaking the shield is a separate call, TriggerBreakShield.
bool FishBehavior::CanBlockAttack(FishBehavior& attacker) { return shield_.CanBlockAttack(attacker); }
void FishBehavior::TriggerBreakShield() { shield_.Break(); }
void FishBehavior::ActiveShieldRevive() { shield_.ActiveRevive(); }

// The timer is passed by reference, so the kill rule can write to the dart's own clock.
void FishBehavior::TriggerCheckKillFromDart(engine::Collider2D& collision, float& dartCurrentTime) {
    killRule_.DartTouch(collision, dartCurrentTime);
}

// The killer is a pointer, so a null can arrive here, and it goes on to Die unchecked.
void FishBehavior::Killed(FishBehavior* Killer) { killRule_.Die(Killer); }
void FishBehavior::ShowFishRemain() { killRule_.ShowRemains(); }

void FishBehavior::UpdateKill(FishBehavior& fishKilled) { scoring_.CreditKill(fishKilled); }
void FishBehavior::UpdateCombo() { scoring_.UpdateCombo(); }
void FishBehavior::CheckMaxCombo() { scoring_.CheckMaxCombo(); }
void FishBehavior::UpdatePoint(int point) { scoring_.UpdatePoint(point); }
// CollectCoin ends here too, so a change in how coins count also reaches picked-up coins.
void FishBehavior::UpdateCoin(int coin) { scoring_.UpdateCoin(coin); }

void FishBehavior::CheckUpdateBlade() { blade_.CheckUpdateBlade(); }
// Runs the level-up passive skills and makes no call to the blade itself.
void FishBehavior::UpgradeFishSword() { CheckPassiveSkillWhenLevelUp(); }
void FishBehavior::AddFishHeadByGenerate(int numberOfHead) { blade_.AddGenerated(numberOfHead); }

// The last two numbers are both plain ints, so the compiler won't notice if a caller swaps them.
void FishBehavior::AddFishHeadCache(int curKill, const std::vector<std::string>& listHead, int curFishForUpdagrade,
                                    int curBladeLevel) {
    blade_.Restore(curKill, listHead, curFishForUpdagrade, curBladeLevel);
}

void FishBehavior::ReviveAndResetCurrentBladeProgress() { blade_.ReviveAndReset(); }

void FishBehavior::AddScale(float scale) { growth_.AddScale(scale); }
