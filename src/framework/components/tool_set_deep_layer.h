#pragma once
// A marker that content tools look for; it does nothing in play.
#include "engine/core/component.h"

class ToolSetDeepLayer : public engine::Component {
public:
    bool WantsUpdate() const override { return false; }
};
