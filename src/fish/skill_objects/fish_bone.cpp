#include "fish/skill_objects/fish_bone.h"

#include "engine/core/engine.h"
#include "fish/fish_services.h"

void FishBone::OnEnabled() {
    PooledEffect::OnEnabled();
    GetEngine().Delayed().CancelOwner(this);
    GetEngine().Delayed().Call(this, kLifetime, [this] { ReturnToPool(); });
}

// Given back early (the match's clean-up), it must not go back again in its next use.
void FishBone::OnDisabled() { GetEngine().Delayed().CancelOwner(this); }

void FishBone::ReturnToPool() { FishServices::ReturnToPool(GetObject()); }
