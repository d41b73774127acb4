#pragma once
// A pooled trail model behind a fish.
#include "engine/core/component.h"

class FishTrail : public engine::Component {
public:
    void ReturnToPool();
    bool WantsUpdate() const override { return false; }
};
