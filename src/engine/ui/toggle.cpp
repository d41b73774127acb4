/*
 * Keeps the flag and the checkmark in step; the checkmark is updated before listeners run, so they
 * see the new state on screen objects too.
 */
#include "engine/ui/toggle.h"

#include "engine/core/log.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    ShowCheckmark();
    Guard("toggle changed", [&] { onValueChanged.Invoke(on); });
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    on_ = on;
    ShowCheckmark();
}

void Toggle::Submit(const PointerEvent&) { SetIsOn(!on_); }

void Toggle::ShowCheckmark() {
    if (checkmark) checkmark->SetActive(on_);
}

}  // namespace engine
