#pragma once
// Marks a view element that only a desktop build shows (the keys named beside the
// touch controls): on any other build the element hides itself when it first
// becomes active and stays hidden.
#include "engine/core/component.h"

class DesktopOnly : public engine::Component {
public:
    void OnEnabled() override;
    bool WantsUpdate() const override { return false; }
};
