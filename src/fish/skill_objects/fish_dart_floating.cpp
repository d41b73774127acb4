/*
 * Arms the dart with its configured timeout and hands each touch to the owner unfiltered, leaving
 * the owner to judge it.
 */
#include "fish/skill_objects/fish_dart_floating.h"

#include "fish/fish_behavior.h"
#include "fish/fish_services.h"

void FishDartFloating::Init(FishBehavior& fish, bool isFromPlayer) {
    Arm(fish, FishServices::GamePlay().DartFloatingTimeout);
    meshes.Find(GetObject());
    meshes.Show(isFromPlayer);
}

void FishDartFloating::Touch(engine::Collider2D& other) { owner->OnWordCollider2D(other); }
