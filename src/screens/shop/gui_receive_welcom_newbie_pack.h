#pragma once
// A reveal row for the welcome pack. The welcome pack's reveal lists its
// contents row by row instead, so no reveal builds this one, and filling it
// takes the close callback of the other rows without using it.
#include "engine/core/component.h"
#include "engine/core/event.h"

class GUI_Receive_WelcomNewbiePack : public engine::Component {
public:
    void Init(const engine::Callback<>&) {}
    bool WantsUpdate() const override { return false; }
};
