/*
 * Runs the shared life of a pooled skill object: Arm starts it, Update ages it and sends it back
 * when its time is up, and trigger contacts pass to Touch. The flag isInit ties these together:
 * while it is false, Update returns the object at once and contacts are dropped. A contact also
 * needs a living owner, so an object that outlives its owner stays in place but does nothing when
 * touched.
 */
#include "fish/skill_objects/fish_skill_object.h"

#include "engine/animation/animator.h"
#include "engine/core/debug_log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "fish/fish_behavior.h"
#include "fish/fish_of.h"
#include "fish/fish_services.h"
#include "framework/names/tag_name.h"

namespace {

// A pooled object shows itself anew each time: its clips start over.
void ReplayClips(engine::Object& o) {
    if (auto* animator = o.GetComponent<engine::Animator>())
        if (const engine::AnimController* controller = animator->Controller())
            if (const engine::AnimClip* clip = controller->FindClip(controller->start))
                animator->Play(clip->name, clip->loop, true);
    for (const auto& child : o.Children()) ReplayClips(*child);
}

}  // namespace

void FishSkillObject::Arm(FishBehavior& fish, float timeout) {
    ReplayClips(GetObject());
    owner = &fish;
    currentTime = 0;
    DestroyTimeout = timeout;
    isInit = true;
}

bool FishSkillObject::OwnerAlive() const {
    FishBehavior* fish = owner.Get();
    return fish && !fish->isDead;
}

void FishSkillObject::Update() {
    // Out of the pool without being armed: nothing placed it, so it goes back.
    if (!isInit) {
        ReturnToPool();
        return;
    }
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    // The jump in age lets the check below end the object in this same frame, for lifetimes up to
    // 1000 seconds; Tick still runs once more before that.
    if (VanishesWithOwner() && !OwnerAlive()) currentTime += 1000;
    Tick(dt);
    // Tick may have sent the object back already, and ageing it further could return it a second
    // time.
    if (!isInit) return;
    currentTime += dt;
    if (currentTime >= DestroyTimeout) ReturnToPool();
}

void FishSkillObject::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isInit || !OwnerAlive()) return;
    Touch(other);
}

bool FishSkillObject::IsOwnerBody(engine::Collider2D& other) const {
    engine::Object& hit = other.GetObject();
    // With no owner and no fish found, both sides are null and compare equal, so a caller needs a
    // living owner first; OnTriggerEnter2D checks that before Touch.
    return hit.tag == TagName::FishBody && FishOf(&hit) == owner.Get();
}

FishBehavior* FishSkillObject::OtherFishBody(engine::Collider2D& other) const {
    engine::Object& hit = other.GetObject();
    if (hit.tag != TagName::FishBody) return nullptr;
    FishBehavior* fish = FishOf(&hit);
    if (fish && fish == owner.Get()) {
        engine::LogDebug("Found Self");
        return nullptr;
    }
    return fish;
}

void FishSkillObject::ReturnToPool() {
    // Cleared first, so a contact that arrives while the object is being put away is ignored.
    isInit = false;
    FishServices::ReturnToPool(GetObject());
}

// Must run before Show and Hide: until then both references are empty and those calls change
// nothing.
void SkillObjectMeshes::Find(engine::Object& root) {
    PlayerMesh = root.Find("PlayerMesh");
    BotMesh = root.Find("BotMesh");
}

void SkillObjectMeshes::Show(bool isFromPlayer) {
    if (PlayerMesh) PlayerMesh->SetActive(isFromPlayer);
    if (BotMesh) BotMesh->SetActive(!isFromPlayer);
}

void SkillObjectMeshes::Hide() {
    if (PlayerMesh) PlayerMesh->SetActive(false);
    if (BotMesh) BotMesh->SetActive(false);
}
