/*
 * Turns pointer events or steering keys into a direction of length at most 1 and moves the handle
 * to match. A press claims the finger and fixes the centre in window pixels, drags recompute the
 * offset from that centre, and release or disabling clears both. LateUpdate drives the handle from
 * the keys while no finger holds it. The held state is compared with the last one reported, so the
 * taken and let-go hooks run on changes rather than each frame.
 */
#include "engine/ui/joystick.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace engine {
namespace {

RectTransform* FindRect(Object& root, const std::string& name) {
    if (name.empty()) return nullptr;
    Object* o = root.FindDeep(name);
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ParentRect(const RectTransform& rt) {
    Object* p = rt.GetObject().Parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void Joystick::OnCreated() { FindParts(); }

void Joystick::FindParts() {
    if (!background) background = FindRect(GetObject(), backgroundName);
    if (!handle) handle = FindRect(GetObject(), handleName);
}

// Opposite keys cancel to zero, which must not be divided by its length. Diagonals are normalised,
// so W with D gives about (0.71, 0.71) and steers no faster than W alone.
glm::vec2 Joystick::KeyDirection() const {
    const Input& in = GetEngine().Input();
    glm::vec2 d{0};
    if (in.GetKey(Key::D) || in.GetKey(Key::Right)) d.x += 1;
    if (in.GetKey(Key::A) || in.GetKey(Key::Left)) d.x -= 1;
    if (in.GetKey(Key::W) || in.GetKey(Key::Up)) d.y += 1;
    if (in.GetKey(Key::S) || in.GetKey(Key::Down)) d.y -= 1;
    float len = glm::length(d);
    return len > 0 ? d / len : d;
}

glm::vec2 Joystick::Direction() const {
    if (!IsActiveAndEnabled()) return {0, 0};
    if (finger_ >= 0) return touchDirection_;
    return keyboard ? KeyDirection() : glm::vec2{0, 0};
}

bool Joystick::isOnHandle() const {
    if (!IsActiveAndEnabled()) return false;
    if (finger_ >= 0) return true;
    const Input& in = GetEngine().Input();
    if (!keyboard) return false;
    for (Key k : {Key::W, Key::A, Key::S, Key::D, Key::Up, Key::Down, Key::Left, Key::Right})
        if (in.GetKey(k)) return true;
    return false;
}

bool Joystick::ScreenPointToAnchoredPosition(glm::vec2 window, glm::vec2& out) const {
    auto* rt = GetObject().GetComponent<RectTransform>();
    return rt && rt->WindowToLocal(window, out);
}

// A Fixed press steers at once by its distance from the centre. In the other modes the centre
// jumps to the finger first, so the press itself starts at zero.
void Joystick::OnPointerDown(const PointerEvent& e) {
    FindParts();
    if (finger_ >= 0 || !background) return;  // held by another finger already
    finger_ = e.finger;
    centre_ = background->WindowCenter();
    if (mode != JoystickMode::Fixed) {
        if (!moved_) rest_ = background->anchoredPosition;
        moved_ = true;
        MoveBackgroundBy(e.position, e.position - centre_);
        centre_ = e.position;
    }
    FollowFinger(e.position);
    ShowHeld();
}

void Joystick::OnDrag(const PointerEvent& e) {
    if (e.finger == finger_) FollowFinger(e.position);
}

void Joystick::OnPointerUp(const PointerEvent& e) {
    if (e.finger != finger_) return;
    LetGo();
    ShowHeld();
}

// Calls the hook directly, since a steering key still down must not keep the stick shown as held
// once it is disabled.
void Joystick::OnDisabled() {
    LetGo();
    if (heldShown_) {
        heldShown_ = false;
        OnHandleLetGo();
    }
}

void Joystick::ShowHeld() {
    bool held = isOnHandle();
    if (held == heldShown_) return;
    heldShown_ = held;
    if (held)
        OnHandleTaken();
    else
        OnHandleLetGo();
}

// Clears the finger before callers run ShowHeld, because isOnHandle reads it. The background goes
// back only if a press moved it.
void Joystick::LetGo() {
    finger_ = -1;
    touchDirection_ = {0, 0};
    if (moved_ && background) background->anchoredPosition = rest_;
    moved_ = false;
    PlaceHandle({0, 0});
}

// Works in window pixels. With radius 50, an offset of (30, -40) gives the direction (0.6, 0.8).
void Joystick::FollowFinger(glm::vec2 window) {
    if (!background) return;
    float radius = background->WindowBounds().Size().x * 0.5f;
    if (radius <= 0) return;
    glm::vec2 offset = window - centre_;
    float length = glm::length(offset);
    // With radius 50 and the finger 80 pixels away, the centre moves 30 pixels towards it and the
    // remaining offset is exactly 50.
    if (mode == JoystickMode::Dynamic && length > radius) {
        // Past the rim: the background follows, so the stick stays under the finger.
        glm::vec2 shift = offset * ((length - radius) / length);
        MoveBackgroundBy(centre_ + shift, shift);
        centre_ += shift;
        offset -= shift;
        length = radius;
    }
    glm::vec2 d{offset.x / radius, -offset.y / radius};  // window y runs down
    if (length > radius) d /= length / radius;
    // The dead zone silences the steering only; the handle still shows the small offset.
    touchDirection_ = glm::length(d) < deadZone ? glm::vec2{0, 0} : d;
    PlaceHandle(d);
}

// Needs a background. Both ends of the move are converted into the parent's space and subtracted,
// which turns window pixels into anchored units under the parent's scale and rotation.
void Joystick::MoveBackgroundBy(glm::vec2 window, glm::vec2 windowDelta) {
    RectTransform* parent = ParentRect(*background);
    glm::vec2 a, b;
    if (!parent || !parent->WindowToLocal(window, a) || !parent->WindowToLocal(window - windowDelta, b)) return;
    background->anchoredPosition += a - b;
}

// Uses the local radius, not the window one, because anchored positions are in canvas units.
void Joystick::PlaceHandle(glm::vec2 direction) {
    if (!handle || !background) return;
    float radius = background->LocalRect().Size().x * 0.5f;
    handle->anchoredPosition = direction * radius * handleRange;
}

void Joystick::LateUpdate() {
    FindParts();
    if (finger_ < 0) PlaceHandle(Direction());
    ShowHeld();
}

}  // namespace engine
