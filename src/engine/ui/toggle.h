#pragma once
// An on/off control. A tap flips it; setting it from code fires the change at
// once, and only when the value really changes (also for "off"). Its checkmark
// object is shown while on.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle final : public Selectable {
public:
    Event<bool> onValueChanged;
    Ref<Object> checkmark;

    bool IsOn() const { return on_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnCreated() override { ShowCheckmark(); }

protected:
    void Submit(const PointerEvent& e) override;

private:
    void ShowCheckmark();
    bool on_ = false;
};

}  // namespace engine
