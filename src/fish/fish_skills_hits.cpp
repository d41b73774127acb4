// What other fish's skill objects do to a fish: a chilly wave slows it, a speed
// trail speeds it up, a gift-box trap stops it. Each is a timed effect under the key
// of the skill whose object hit; a second hit while it runs only sets its time back.
#include "fish/fish_behavior.h"
#include "fish/fish_services.h"
#include "fish/fish_skill_cue.h"
#include "fish/fish_skills.h"

void FishSkills::OnFishGotChillyWave() {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    float amount = fish_.Data.FishData.MoveSpeed * tuning.ChillyWaveReduceSpeedPercent;
    FishBehavior* fish = &fish_;
    if (StartOrRefresh(
            SkillEnum::RushSpawnChillyWave, tuning.ChillyWaveDebuffDuration,
            [fish, amount] { fish->negativeSpeed += amount; }, [fish, amount] { TakeBack(fish->negativeSpeed, amount); }))
        FishSkillCue::Hit(fish_, SkillEnum::RushSpawnChillyWave);
}

void FishSkills::OnFishGotTrailBuffSpeed() {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    float amount = tuning.SpeedGainFromTrailBuffSpeed;
    FishBehavior* fish = &fish_;
    if (StartOrRefresh(
            SkillEnum::RushSpawnTrailBuffSpeed, tuning.TrailBuffSpeedDuration,
            [fish, amount] { fish->plusSpeed += amount; }, [fish, amount] { TakeBack(fish->plusSpeed, amount); }))
        FishSkillCue::Hit(fish_, SkillEnum::RushSpawnTrailBuffSpeed);
}

void FishSkills::OnFishGotGiftBoxTrap() {
    const GamePlayConfig& tuning = FishServices::GamePlay();
    // Held still at the speed it had when caught: a rush that ends meanwhile leaves
    // more taken than the walk has, and the agent's speed stops at nothing.
    float amount = fish_.CurSpeed;
    FishBehavior* fish = &fish_;
    if (StartOrRefresh(
            SkillEnum::RushSpawnGiftBoxTrap, tuning.GiftBoxTrapDebuffDuration,
            [fish, amount] { fish->negativeSpeed += amount; }, [fish, amount] { TakeBack(fish->negativeSpeed, amount); }))
        FishSkillCue::Hit(fish_, SkillEnum::RushSpawnGiftBoxTrap);
}
