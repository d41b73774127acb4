#pragma once
// A chunky push button: squashes and darkens while pressed, and clicks when a
// touch that began on it is released over it. Every click first plays the
// shared click sound (the game sets it to its button press).
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

#include <functional>

namespace engine {

class Button final : public Selectable {
public:
    Event<> onClick;

    // Clicks from code as a touch would (sound, then listeners), if interactable.
    void Click();

    static void SetClickSound(std::function<void()> sound);

protected:
    void Submit(const PointerEvent& e) override;
};

}  // namespace engine
