#pragma once
// Shows one child of its object at a time, chosen by index in child order: the on
// and off looks of a switch, the states of a badge. An index out of range shows none.
#include "engine/core/component.h"
#include "engine/core/fields.h"

#define STATE_SWITCHER_FIELDS(F) F(int, state, 0)

class StateSwitcher : public engine::Component {
public:
    ENGINE_FIELDS(StateSwitcher, STATE_SWITCHER_FIELDS)

    void OnCreated() override { Apply(); }
    bool WantsUpdate() const override { return false; }

    // Shows child `index` and hides the others; with force also when the index is
    // the one shown (children changed by someone else are set right again).
    void SetState(int index, bool force = false);
    int State() const { return state; }

private:
    void Apply();
    bool applied_ = false;
};
