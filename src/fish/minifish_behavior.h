#pragma once
// A mini fish companion that follows a fish and lends it a bonus. Only what its
// new owner records of it is here so far: which kind of mini fish it is.
#include "engine/core/component.h"

#include <string>

class MinifishBehavior : public engine::Component {
public:
    // The mini fish's id in the fish tables.
    std::string MiniFishID;

    bool WantsUpdate() const override { return false; }
};
