/*
 * Pulls energy pickups towards the fish that carries the vacuum. Trigger enter and exit keep
 * listAlgae in step with what is inside the circle, and Tick drops the entries that can no longer
 * be taken and moves the rest one step per frame. Tick also copies the owner's scale to the child
 * objects, which RecycleSelf undoes.
 */
#include "fish/skill_objects/fish_vacuum_algae.h"

#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "fish/fish_behavior.h"
#include "fish/fish_services.h"
#include "match/collectable.h"  // layering: the vacuum draws the arena's energy pickups

#include <algorithm>

void FishVacuumAlgae::Init(FishBehavior& fish) {
    FishEquipment::Init(fish);
    // Init can run again on the same object, so both lists start empty instead of growing with
    // each use.
    listAlgae.clear();
    listChild.clear();
    speedVacuum = FishServices::GamePlay().VacuumAlgaeSuckSpeed;
    engine::Object& self = GetObject();
    for (const auto& child : self.Children()) listChild.emplace_back(child.get());
    cirColli2D = self.GetComponent<engine::CircleCollider2D>();
    // Joins the fish's own colliders, so the fish's pickup query lists it last.
    if (cirColli2D) cirColli2D->pairGroup = static_cast<int>(fish.Id());
}

void FishVacuumAlgae::OnFirstFrame() {
    if (cirColli2D) cirColli2D->isTrigger = true;
}

void FishVacuumAlgae::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* pickup = other.GetObject().GetComponent<Collectable>();
    if (!pickup || pickup->myCollectType != Collectable::TypeCollect::energy) return;
    engine::Ref<Collectable> ref = pickup;
    // A pickup listed twice would be moved twice per frame, so a repeated entry is ignored.
    if (std::find(listAlgae.begin(), listAlgae.end(), ref) == listAlgae.end()) listAlgae.push_back(ref);
}

void FishVacuumAlgae::OnTriggerExit2D(engine::Collider2D& other) {
    auto* pickup = other.GetObject().GetComponent<Collectable>();
    if (!pickup) return;
    std::erase_if(listAlgae, [pickup](const engine::Ref<Collectable>& a) { return a.Get() == pickup; });
}

void FishVacuumAlgae::Tick(float deltaTime) {
    glm::vec3 ownerScale = owner->GetObject().transform.localScale;
    if (!listChild.empty() && listChild.front()) {
        glm::vec3 d = listChild.front()->transform.localScale - ownerScale;
        // This is a squared distance, so the limit stands for a scale difference of 0.00001. Only
        // the first child is measured, as the children are all set together.
        if (glm::dot(d, d) >= 0.0000000001f)
            for (auto& child : listChild)
                if (child) child->transform.localScale = ownerScale;
    }
    // A pickup can be eaten or hidden while still listed. Dropping such entries first also lets
    // the loop below use each reference without a null check.
    std::erase_if(listAlgae, [](const engine::Ref<Collectable>& a) {
        return !a || !a->GetObject().ActiveInHierarchy() || !a->CanCatch();
    });
    glm::vec3 here = GetObject().WorldPosition();
    for (auto& alga : listAlgae) {
        engine::Object& o = alga->GetObject();
        glm::vec3 at = o.WorldPosition();
        glm::vec2 toward{here.x - at.x, here.y - at.y};
        float distance = glm::length(toward);
        // Almost at the centre there is no usable direction, and dividing by a zero distance would
        // spoil the position.
        if (distance < 0.00001f) continue;
        // The pull does not depend on distance: at speed 5, a frame of 0.02 seconds moves a pickup
        // by 0.1.
        glm::vec2 step = toward / distance * speedVacuum * deltaTime;
        o.SetWorldPosition({at.x + step.x, at.y + step.y, at.z});
    }
}

void FishVacuumAlgae::RecycleSelf() {
    // Back to scale 1, so this owner's size does not stay on the children when the object is used
    // again.
    for (auto& child : listChild)
        if (child) child->transform.localScale = {1, 1, 1};
    listAlgae.clear();
    FishEquipment::RecycleSelf();
}
