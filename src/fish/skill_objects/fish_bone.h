#pragma once
// The skeleton a dead fish (a red one for a boss) or a leaving golden fish leaves
// behind: it sinks and fades as a pooled effect and goes back to its pool two
// seconds after it was shown.
#include "match/arena/pooled_effect.h"  // layering: the bones are the arena's pooled remains

class FishBone : public PooledEffect {
public:
    static constexpr float kLifetime = 2;

    FishBone() { lifetime = kLifetime; }

    void OnEnabled() override;
    void OnDisabled() override;
    void ReturnToPool();
};
