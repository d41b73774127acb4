#pragma once
// A button that is held rather than clicked (the rush button): it reports the
// moment it is taken and the moment it is let go. Any number of fingers may hold
// it at once; it is let go when the last of them lifts, wherever it lifts. A key
// (Space for the rush) holds it too, from a press while it can be used until the
// key comes up. Going inactive or non-interactable lets it go. The floating
// variant takes touches on its whole area and moves its visual child under the
// first finger, back to rest when the last lifts.
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/ui/selectable.h"

#include <set>
#include <string>

namespace engine {

class RectTransform;

#define ENGINE_HOLD_BUTTON_FIELDS(F)                                          \
    F(std::string, key, "") /* a key name: "space"; empty for none */        \
    F(bool, floating, false)                                                  \
    F(std::string, visualName, "Visual")

class HoldButton final : public Selectable {
public:
    ENGINE_FIELDS(HoldButton, ENGINE_HOLD_BUTTON_FIELDS)

    // The floating variant's moving part, found by name unless set.
    Ref<RectTransform> visual;
    Event<> onDown;
    Event<> onUp;

    bool IsHeld() const { return held_; }

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void Update() override;
    void OnDisabled() override;

private:
    void Refresh();
    void Float(glm::vec2 window);
    void Land();

    std::set<int> fingers_;
    bool keyHeld_ = false;
    bool held_ = false;
    bool moved_ = false;
    glm::vec2 rest_{0};
};

}  // namespace engine
