/*
 * Arms the piece with its configured timeout and shows its meshes to suit isFromPlayer; a touched
 * fish gets the chilly wave and its sound only if it is alive and can be caught.
 */
#include "fish/skill_objects/fish_chilly_wave_floating.h"

#include "fish/fish_behavior.h"
#include "fish/fish_services.h"
#include "fish/skill_objects/skill_object_sounds.h"

void FishChillyWaveFloating::Init(FishBehavior& fish, bool isFromPlayer) {
    Arm(fish, FishServices::GamePlay().ChillyWaveTimeout);
    meshes.Find(GetObject());
    meshes.Show(isFromPlayer);
}

void FishChillyWaveFloating::Touch(engine::Collider2D& other) {
    FishBehavior* fish = OtherFishBody(other);
    if (!fish || fish->isDead || !fish->CanCatch()) return;
    fish->OnFishGotChillyWave();
    SkillObjectSounds::PlayWhenHeard(SkillObjectSounds::ChillyWave, *owner, *fish);
}
