/*
 * Arms a pooled gift box with its look and lifetime, and on contact swaps the box for a burst that
 * a delayed call hides again.
 */
#include "fish/skill_objects/fish_gift_box_trap_floating.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fish/fish_behavior.h"
#include "fish/fish_services.h"
#include "fish/skill_objects/skill_object_sounds.h"

void FishGiftBoxTrapFloating::Init(FishBehavior& fish, bool isFromPlayer) {
    Arm(fish, FishServices::GamePlay().GiftBoxTrapTimeout);
    meshes.Find(GetObject());
    meshes.Show(isFromPlayer);
    StunEffectMesh = GetObject().Find("StunEffectMesh");
    if (StunEffectMesh) StunEffectMesh->SetActive(false);
    // Drops a hide call left over from an earlier use, which could otherwise cut short a burst of
    // this one.
    GetEngine().Delayed().CancelOwner(this);
}

void FishGiftBoxTrapFloating::Touch(engine::Collider2D& other) {
    FishBehavior* fish = OtherFishBody(other);
    if (!fish) return;
    meshes.Hide();
    if (engine::Object* stun = StunEffectMesh.Get()) {
        stun->SetActive(false);  // springing again replays the burst
        stun->SetActive(true);
        engine::Ref<engine::Object> shown = stun;
        // Only the latest burst may hide the mesh: a touch at second 2 drops the call due at 3 and
        // sets one for 5.
        GetEngine().Delayed().CancelOwner(this);
        GetEngine().Delayed().Call(this, kStunLookSeconds, [shown] {
            if (shown) shown->SetActive(false);
        });
    }
    // The box has opened by now, so a dead or uncatchable fish still springs it but is not stopped
    // and makes no sound.
    if (fish->isDead || !fish->CanCatch()) return;
    fish->OnFishGotGiftBoxTrap();
    SkillObjectSounds::PlayWhenHeard(SkillObjectSounds::GiftBoxTrap, *owner, *fish);
}
