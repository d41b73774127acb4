#pragma once
// Alpha, interactable and touch blocking for a subtree. Each is inherited on its
// own down the tree: alpha multiplies, the two flags must hold at every group on
// the way. An alpha of 0 alone still takes touches.
#include "engine/core/component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
