#include "fish/skill_objects/fish_trail_buff_speed_self.h"

#include "engine/animation/particle_system.h"
#include "engine/core/object.h"
#include "fish/fish_behavior.h"

void FishTrailBuffSpeedSelf::Init(FishBehavior& fish) {
    FishEquipment::Init(fish);
    engine::Object& self = GetObject();
    rootSystem = self.GetComponent<engine::ParticleSystem>();
    if (engine::Object* trail = self.Find("Trail")) trailSystem = trail->GetComponent<engine::ParticleSystem>();
    StopAll(true);
    // The first frame applies the owner's state, whichever it is.
    isRushCheck = !fish.IsRushing();
    applied_ = false;
}

void FishTrailBuffSpeedSelf::StopAll(bool clear) {
    for (auto* system : {rootSystem.Get(), trailSystem.Get()})
        if (system) system->Stop(clear);
}

void FishTrailBuffSpeedSelf::Tick(float) {
    bool rushing = owner->IsRushing();
    // The first frame applies the state even when the rush began since Init.
    if (applied_ && rushing == isRushCheck) return;
    applied_ = true;
    isRushCheck = rushing;
    if (!rushing) {
        StopAll(false);
        return;
    }
    for (auto* system : {rootSystem.Get(), trailSystem.Get()})
        if (system) system->Play();
}

void FishTrailBuffSpeedSelf::RecycleSelf() {
    StopAll(true);
    FishEquipment::RecycleSelf();
}
