#pragma once
// The burst of the player's combo: one effect per combo step from 2 upward (its
// children, in order), the one for the combo played with its sound "Combo<n>";
// higher combos replay the last.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

class EffectWowController : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> listWowEffect;

    void UpdateCombo(int countCombo);
    // The step shown by the last combo, or -1.
    int Shown() const { return shown_; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    bool WantsUpdate() const override { return false; }

private:
    int shown_ = -1;
    engine::CallbackId comboBinding_ = 0;
};
