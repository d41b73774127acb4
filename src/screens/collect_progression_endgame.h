#pragma once
// Marks the point of a result screen's road bar where heads and companions land.
// It holds nothing and does nothing: the bar finds the point by its id.
#include "engine/core/component.h"

class CollectProgressionEndgame : public engine::Component {
public:
    bool WantsUpdate() const override { return false; }
};
