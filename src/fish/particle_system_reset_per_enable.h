#pragma once
// Restarts a particle effect from nothing each time its object is shown, so a
// pooled effect never shows its last use's particles.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
}

class ParticleSystemResetPerEnable : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particle;

    void OnEnabled() override;
    bool WantsUpdate() const override { return false; }
};
