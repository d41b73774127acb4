/*
 * Funnels touch releases and code calls through Click, which plays the one sound shared by all
 * buttons, then runs onClick's listeners.
 */
#include "engine/ui/button.h"

#include "engine/core/log.h"

namespace engine {
namespace {

std::function<void()>& ClickSound() {
    static std::function<void()> sound;
    return sound;
}

}  // namespace

void Button::SetClickSound(std::function<void()> sound) { ClickSound() = std::move(sound); }

void Button::Click() {
    if (!IsInteractable()) return;
    // An unset sound is an empty function and is skipped.
    if (auto& sound = ClickSound()) Guard("button sound", sound);
    Guard("button click", [&] { onClick.Invoke(); });
}

void Button::Submit(const PointerEvent&) { Click(); }

}  // namespace engine
