#pragma once
// Deactivates its object a while after each activation (one-off effects and
// notices). Deactivating the object earlier abandons the wait.
#include "engine/core/component.h"
#include "engine/core/fields.h"

#define AUTO_DISABLE_FIELDS(F) F(float, TimeDisable, 5.0f) /* game seconds */

class AutoDisable : public engine::Component {
public:
    ENGINE_FIELDS(AutoDisable, AUTO_DISABLE_FIELDS)
    void OnEnabled() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine DisableLater(double seconds);
};
