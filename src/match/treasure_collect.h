#pragma once
// A marker for treasure placed in a scene by hand; it does nothing by itself.
#include "engine/core/component.h"

class TreasureCollect : public engine::Component {
public:
    bool WantsUpdate() const override { return false; }
};
