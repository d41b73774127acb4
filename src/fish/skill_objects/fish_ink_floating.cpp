/*
 * Arms the ink cloud with its configured lifetime and inks a living, catchable fish on contact;
 * the cloud stays armed afterwards, so it can ink several fish.
 */
#include "fish/skill_objects/fish_ink_floating.h"

#include "fish/fish_behavior.h"
#include "fish/fish_services.h"
#include "fish/skill_objects/skill_object_sounds.h"

void FishInkFloating::Init(FishBehavior& fish) { Arm(fish, FishServices::GamePlay().InkFloatingTimeout); }

void FishInkFloating::Touch(engine::Collider2D& other) {
    FishBehavior* fish = OtherFishBody(other);
    if (!fish || fish->isDead || !fish->CanCatch()) return;
    fish->OnFishGotInk();
    SkillObjectSounds::PlayWhenHeard(SkillObjectSounds::Ink, *owner, *fish);
}
