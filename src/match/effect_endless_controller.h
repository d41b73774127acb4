#pragma once
// The endless modes' place for their own match effects in the gameplay scene; it
// has no behaviour yet.
#include "engine/core/component.h"

class EffectEndlessController : public engine::Component {
public:
    bool WantsUpdate() const override { return false; }
};
