#pragma once
// Clips its element's subtree to the element's rectangle: nothing below draws
// or takes a touch outside it. Masks inside masks clip to their overlap.
#include "engine/core/component.h"

namespace engine {

class RectMask final : public Component {
public:
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
