#pragma once
// An on-screen stick for steering: the first finger that presses its area holds
// it until that finger lifts (other fingers go on to other controls); the handle
// follows the finger within the background's circle and Direction() reports the
// offset, up to length 1. Fixed keeps the background in place; Floating moves it
// under the pressing finger and back on release; Dynamic also drags it along when
// the finger goes past the rim. While no finger holds it, WASD or the arrows
// drive it (a unit direction, held while a key is down).
#include "engine/core/fields.h"
#include "engine/ui/pointer_target.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class RectTransform;

enum class JoystickMode : int { Fixed = 0, Floating = 1, Dynamic = 2 };
constexpr auto EnumNames(JoystickMode) {
    return std::array{std::pair<std::string_view, JoystickMode>{"Fixed", JoystickMode::Fixed},
                      std::pair<std::string_view, JoystickMode>{"Floating", JoystickMode::Floating},
                      std::pair<std::string_view, JoystickMode>{"Dynamic", JoystickMode::Dynamic}};
}

#define ENGINE_JOYSTICK_FIELDS(F)                                                       \
    F(JoystickMode, mode, JoystickMode::Fixed)                                          \
    F(float, handleRange, 1.0f) /* handle travel, in background radii */                \
    F(float, deadZone, 0.0f)    /* offsets shorter than this (0..1) steer nowhere */    \
    F(bool, keyboard, true)                                                             \
    F(std::string, backgroundName, "Background") /* descendants, found at creation */   \
    F(std::string, handleName, "Handle")

class Joystick : public PointerTarget {
public:
    ENGINE_FIELDS(Joystick, ENGINE_JOYSTICK_FIELDS)

    // Found by name at creation (or at first use) unless set before.
    Ref<RectTransform> background;
    Ref<RectTransform> handle;

    // The steering now: zero while released.
    glm::vec2 Direction() const;
    // A finger or a steering key holds the stick.
    bool isOnHandle() const;
    bool HeldByTouch() const { return finger_ >= 0; }
    // A window point as a position in the joystick area's rectangle, in canvas
    // units from its pivot; false when the area is flattened.
    bool ScreenPointToAnchoredPosition(glm::vec2 window, glm::vec2& out) const;

    void OnCreated() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void LateUpdate() override;
    void OnDisabled() override;

protected:
    void FindParts();
    // A finger or the keys took the stick / let it go (for looks such as fading).
    virtual void OnHandleTaken() {}
    virtual void OnHandleLetGo() {}

private:
    glm::vec2 KeyDirection() const;
    void FollowFinger(glm::vec2 window);
    void MoveBackgroundBy(glm::vec2 window, glm::vec2 windowDelta);
    void PlaceHandle(glm::vec2 direction);
    void LetGo();
    void ShowHeld();

    int finger_ = -1;
    glm::vec2 touchDirection_{0};
    glm::vec2 centre_{0};         // the background's centre under the finger, window pixels
    glm::vec2 rest_{0};           // the background's anchored position before a floating press
    bool moved_ = false;
    bool heldShown_ = false;      // the hooks' view of isOnHandle
};

}  // namespace engine
