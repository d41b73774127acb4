#include "fish/skill_objects/fish_equipment.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fish/fish_behavior.h"
#include "fish/fish_of.h"
#include "fish/fish_services.h"

void FishEquipment::Init(FishBehavior& fish) {
    owner = &fish;
    isInit = true;
}

bool FishEquipment::Worn() const {
    FishBehavior* fish = owner.Get();
    return fish && !fish->isDead && FishOf(GetObject().Parent()) == fish;
}

void FishEquipment::Update() {
    // Shown without being put on, or carried off on a pooled body or fish that is out
    // again for another: it belongs back in the pool.
    if (!isInit || !Worn()) {
        RecycleSelf();
        return;
    }
    Tick(static_cast<float>(GetEngine().Time().deltaTime));
}

void FishEquipment::RecycleSelf() {
    isInit = false;
    FishServices::ReturnToPool(GetObject());
}
