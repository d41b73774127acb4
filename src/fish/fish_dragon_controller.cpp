/*
 * Swaps the dragon between its small and large models. The kill rule raises a flag on the
 * FishBody, Update consumes it and starts the evolution routine, and ResetToLv1 puts the small
 * layout back for another life. Both directions depend on the small layout having been saved
 * before the large one is applied.
 */
#include "fish/fish_dragon_controller.h"

#include "engine/animation/rig_renderer.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "fish/fish_body.h"

FishBody* FishDragonController::Body() const { return GetObject().GetComponent<FishBody>(); }

void FishDragonController::OnCreated() {
    FishBody* body = Body();
    if (!body) return;
    // Mounts assigned beforehand are kept; the body's own serve as the fallback.
    if (!blade_parent) blade_parent = body->BladeParent;
    if (!crown_parent) crown_parent = body->CrownParent;
}

// Must run while the small model's layout is in place, since these values are what ResetToLv1
// restores. isSaveDefault keeps later lives from saving over them.
void FishDragonController::SaveFishDragonLv1() {
    if (blade_parent) curPos_blade_parent = blade_parent->transform.localPosition;
    if (crown_parent) curPos_crown_parent = crown_parent->transform.localPosition;
    if (FishBody* body = Body(); body && body->circleColli2D) {
        curColiderDragon_radius = body->circleColli2D->radius;
        curColiderDragon_offset = body->circleColli2D->offset;
    }
    isSaveDefault = true;
}

void FishDragonController::Update() {
    FishBody* body = Body();
    if (!body || !body->isActiveDragonFishSkill) return;
    // Cleared before the start, so one raised flag starts one routine and not one per frame.
    body->isActiveDragonFishSkill = false;
    Start(&FishDragonController::EvolutionToLv3);
}

engine::Routine FishDragonController::EvolutionToLv3() {
    if (!isSaveDefault) SaveFishDragonLv1();
    if (levelUp_Effect) levelUp_Effect->SetActive(true);
    co_await engine::Wait::Seconds(1);
    if (levelUp_Effect) levelUp_Effect->SetActive(false);
    if (fishDragon_lv1) fishDragon_lv1->SetActive(false);
    if (fishDragon_lv3) fishDragon_lv3->SetActive(true);
    if (blade_parent) blade_parent->transform.localPosition = lv3BladeParent;
    if (crown_parent) crown_parent->transform.localPosition = lv3CrownParent;
    FishBody* body = Body();
    if (body && body->circleColli2D) {
        body->circleColli2D->radius = lv3ColliderRadius;
        body->circleColli2D->offset = lv3ColliderOffset;
    }
    if (body && fishDragon_lv3) {
        // The body still points at the small model's rig, so it is redirected first. Setting the
        // unchanged state then plays the current animation on the new rig.
        body->skeletonAnim = fishDragon_lv3->GetComponentInChildren<engine::RigRenderer>(true);
        body->SetState(body->curState);
    }
    evolved_ = true;
}

void FishDragonController::ResetToLv1() {
    // Covers a reset before any evolution, when the saved fields still hold zeros that would
    // collapse the mounts and collider.
    if (!isSaveDefault) SaveFishDragonLv1();
    // An evolution still in its one-second wait would otherwise finish after the reset and bring
    // the large model back.
    StopAllRoutines();
    if (blade_parent) blade_parent->transform.localPosition = curPos_blade_parent;
    if (crown_parent) crown_parent->transform.localPosition = curPos_crown_parent;
    FishBody* body = Body();
    if (body && body->circleColli2D) {
        body->circleColli2D->radius = curColiderDragon_radius;
        body->circleColli2D->offset = curColiderDragon_offset;
    }
    if (body && fishDragon_lv1) body->skeletonAnim = fishDragon_lv1->GetComponentInChildren<engine::RigRenderer>(true);
    if (levelUp_Effect) levelUp_Effect->SetActive(false);
    if (fishDragon_lv3) fishDragon_lv3->SetActive(false);
    if (fishDragon_lv1) fishDragon_lv1->SetActive(true);
    evolved_ = false;
}
