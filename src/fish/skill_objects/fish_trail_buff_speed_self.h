#pragma once
// The streaks of speed a fish with the speed-trail skill shows while it rushes:
// particles that play as the rush starts and stop when it ends.
#include "fish/skill_objects/fish_equipment.h"

namespace engine {
class ParticleSystem;
}

class FishTrailBuffSpeedSelf : public FishEquipment {
public:
    engine::Ref<engine::ParticleSystem> rootSystem;
    engine::Ref<engine::ParticleSystem> trailSystem;
    bool isRushCheck = false;

    void Init(FishBehavior& fish) override;
    void RecycleSelf() override;

protected:
    void Tick(float deltaTime) override;

private:
    void StopAll(bool clear);
    bool applied_ = false;
};
