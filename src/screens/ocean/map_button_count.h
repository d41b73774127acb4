#pragma once
// The count on a map button: the maps open to the player, the starting map included.
#include "engine/core/component.h"

namespace engine {
class Label;
}

class MapButtonCount : public engine::Component {
public:
    engine::Ref<engine::Label> CountText;

    void OnEnabled() override;
    bool WantsUpdate() const override { return false; }
};
