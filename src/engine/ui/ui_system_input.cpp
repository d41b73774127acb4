// UiSystem: touches to controls, hit tests and the tappable controls.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system_walk.h"
#include "engine/ui/view_root.h"

#include <set>

namespace engine {
namespace {

// The search starts at `o` itself, so a graphic that sits on a button finds the button at once and
// a label below it climbs to it. A disabled target doesn't end the climb: the next active one
// further up receives the touch.
PointerTarget* TargetAbove(Object* o) {
    for (; o; o = o->Parent()) {
        for (auto& c : o->Components()) {
            auto* t = dynamic_cast<PointerTarget*>(c.get());
            if (t && t->IsActiveAndEnabled()) return t;
        }
    }
    return nullptr;
}

// The nearest ViewRoot wins, so a control in a view nested in another reports the inner one.
// Without a class name the holder's object name stands in, and an object under no ViewRoot gives
// an empty string.
std::string ViewOf(Object* o) {
    for (; o; o = o->Parent())
        if (auto* v = o->GetComponent<ViewRoot>()) return v->info.className.empty() ? o->name : v->info.className;
    return "";
}

// The touch's target first, then the other pointer targets on its object (a
// button's press feedback rides beside the button).
template <class F> void Send(const Ref<PointerTarget>& target, const char* what, F&& f) {
    if (!target) return;
    // The receivers are gathered as Refs before the first call, because a handler may destroy or
    // disable components. Each one is checked again right before its turn.
    std::vector<Ref<PointerTarget>> receivers{target};
    for (auto& c : target->GetObject().Components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && t != target.Get()) receivers.emplace_back(t);
    for (auto& r : receivers)
        if (r && r->IsActiveAndEnabled()) Guard(what, [&] { f(*r); });
}

}  // namespace

// Candidates come out in drawing order, the last one topmost, which HitAmong relies on. Alpha
// isn't looked at here, so a fully transparent graphic still takes touches or covers what lies
// under it.
std::vector<UiSystem::Candidate> UiSystem::RaycastCandidates() const {
    std::vector<Candidate> out;
    Walk([&](const NodeState& n) {
        if (!n.blocksRaycasts) return false;  // nothing below takes touches either
        // A view waiting unseen for its pages can't be tapped, nor can what it covers.
        const bool unseen = n.held && held_[n.held - 1].shownAt < 0;
        for (auto& c : n.object->Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->raycastTarget && g->IsActiveAndEnabled() && g->Rect())
                out.push_back({Ref<Graphic>(g), n.matrix, n.clipped, n.clip, unseen});
        }
        return true;
    });
    return out;
}

std::optional<UiHit> UiSystem::HitAmong(const std::vector<Candidate>& candidates, glm::vec2 world) {
    // Runs backwards because what is drawn last lies on top; the first graphic that contains the
    // point decides, even if no target is found above it.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        Graphic* g = it->graphic.Get();
        if (!g) continue;
        if (it->clipped && !it->clip.Contains(world)) continue;  // masked away
        const glm::mat4& m = it->matrix;
        glm::mat2 a{glm::vec2(m[0]), glm::vec2(m[1])};
        float det = glm::determinant(a);
        if (std::abs(det) < 1e-9f) continue;  // flattened: zero scale or turned edge-on
        // Takes the point into the graphic's own units by undoing the translation, then the 2x2
        // part. With scale 2 and translation (100, 50), world (120, 70) becomes (20, 20) and then
        // local (10, 10).
        glm::vec2 local = glm::inverse(a) * (world - glm::vec2(m[3]));
        if (!g->Rect()->LocalRect().Contains(local)) continue;
        // The graphic is reported with an empty target, so the touch stops here instead of falling
        // through to the controls below.
        if (it->blocksOnly) return UiHit{it->graphic, {}};
        return UiHit{it->graphic, Ref<PointerTarget>(TargetAbove(&g->GetObject()))};
    }
    return std::nullopt;
}

std::optional<UiHit> UiSystem::HitTest(glm::vec2 window) const {
    float h = static_cast<float>(GetEngine().Screen().height);
    return HitAmong(RaycastCandidates(), RectTransform::WindowToWorld(window, h));
}

// Turns this frame's touches into calls on controls. `presses_` has one entry for each finger
// being followed; an entry with an empty target marks a touch that no control hears about until it
// ends.
void UiSystem::DispatchInput() {
    const auto& touches = GetEngine().Input().Touches();
    std::set<int> present;
    for (const Touch& t : touches) {
        present.insert(t.finger);
        switch (t.phase) {
        case TouchPhase::Began:
            // A finger that begins again while its last press is still recorded gets that press
            // finished first, so the old target hears its pointer up before the new press replaces
            // the entry.
            if (presses_.count(t.finger)) ReleaseTouch(t.finger, t.position);
            PressTouch(t.finger, t.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A touch that began while the UI took no input (a full-screen ad)
            // belongs to nobody until it ends.
            if (!presses_.count(t.finger))
                presses_[t.finger] = Press{};
            else if (t.phase == TouchPhase::Moved)
                MoveTouch(t.finger, t.position, t.delta);
            break;
        case TouchPhase::Ended:
            // Pressed and released between two frames: deliver the whole tap.
            if (!presses_.count(t.finger)) {
                // The press goes to where the finger came down, not where it lifted. A fast swipe
                // therefore picks its target at the start point, and the move that follows may
                // still hand it to a scroll list.
                PressTouch(t.finger, t.start);
                if (t.position != t.start) MoveTouch(t.finger, t.position, t.position - t.start);
            }
            ReleaseTouch(t.finger, t.position);
            break;
        }
    }
    DispatchWheel();
    // Fingers no longer reported are dropped without a pointer up or a click. They are collected
    // first because erasing inside the range loop would invalidate its iterator.
    std::vector<int> stale;
    for (auto& [finger, press] : presses_)
        if (!present.count(finger)) stale.push_back(finger);
    for (int finger : stale) presses_.erase(finger);
}

void UiSystem::PressTouch(int finger, glm::vec2 position) {
    auto hit = HitTest(position);
    Press press;
    press.start = position;
    if (hit) press.target = hit->target;
    // Stored before any handler runs, and also when nothing was hit, so that later moves of this
    // finger find an entry and aren't taken for a new touch.
    presses_[finger] = press;
    if (InputField* field = focused_.Get(); field && press.target.Get() != field) {
        Ref<InputField> keep(field);
        Guard("end of text edit", [&] { keep->DeactivateInputField(); });
    }
    PointerEvent e{finger, position, position, {0, 0}};
    Send(press.target, "pointer down", [&](PointerTarget& t) { t.OnPointerDown(e); });
}

void UiSystem::MoveTouch(int finger, glm::vec2 position, glm::vec2 delta) {
    auto it = presses_.find(finger);
    if (it == presses_.end() || !it->second.target) return;
    if (HandDragToScroll(it->second, position)) return;
    // The target is copied and the event built before the first Send, so nothing below reads the
    // map entry once handlers have run.
    Ref<PointerTarget> target = it->second.target;
    auto hit = HitTest(position);
    bool inside = hit && hit->target == target;
    PointerEvent e{finger, position, it->second.start, delta};
    // Enter and exit are sent only when the state changes, while the drag below goes to the
    // pressed target even when the finger has left it.
    if (inside != it->second.inside) {
        it->second.inside = inside;
        if (inside)
            Send(target, "pointer enter", [&](PointerTarget& t) { t.OnPointerEnter(e); });
        else
            Send(target, "pointer exit", [&](PointerTarget& t) { t.OnPointerExit(e); });
    }
    Send(target, "drag", [&](PointerTarget& t) { t.OnDrag(e); });
}

// A press on a button inside a scroll list that travels further than a tap
// becomes a drag of the list: the button hears it leave and lift (so it never
// clicks), the list hears the press from where it began and the drag so far.
bool UiSystem::HandDragToScroll(Press& press, glm::vec2 position) {
    // Once the list has taken over, the target is a ScrollRect, so later moves stop here and reach
    // it as plain drags.
    PointerTarget* target = press.target.Get();
    if (!target || dynamic_cast<ScrollRect*>(target) || target->DragsItself()) return false;
    ScrollRect* scroll = nullptr;
    for (Object* o = target->GetObject().Parent(); o && !scroll; o = o->Parent())
        if (auto* s = o->GetComponent<ScrollRect>(); s && s->IsActiveAndEnabled() && s->scrollEnabled) scroll = s;
    // The threshold is in canvas units and the positions in window pixels: at scale 2 the finger
    // must travel 14 * 2 = 28 pixels, and exactly 28 is enough.
    if (!scroll || glm::length(position - press.start) < DragThreshold * Scale()) return false;
    // A Press doesn't store its finger, so it is found by the entry's address. `press` must
    // therefore be a reference into `presses_`, not a copy.
    int finger = 0;
    for (auto& [f, p] : presses_)
        if (&p == &press) finger = f;
    PointerEvent lift{finger, position, press.start, {0, 0}};
    // If the finger had already left the button, MoveTouch has sent the exit, and a second one
    // would break the pairing.
    if (press.inside) Send(press.target, "pointer exit", [&](PointerTarget& t) { t.OnPointerExit(lift); });
    Send(press.target, "pointer up", [&](PointerTarget& t) { t.OnPointerUp(lift); });
    press.target = Ref<PointerTarget>(scroll);
    press.inside = true;
    PointerEvent down{finger, press.start, press.start, {0, 0}};
    Send(press.target, "pointer down", [&](PointerTarget& t) { t.OnPointerDown(down); });
    // The delta is the whole way since the press, so the list loses nothing to the threshold: from
    // (100, 300) to (100, 340) it gets (0, 40) at once.
    PointerEvent drag{finger, position, press.start, position - press.start};
    Send(press.target, "drag", [&](PointerTarget& t) { t.OnDrag(drag); });
    return true;
}

// The wheel scrolls the list under the mouse.
void UiSystem::DispatchWheel() {
    const Input& input = GetEngine().Input();
    if (input.WheelDelta() == 0 || !input.PointerPosition()) return;
    auto hit = HitTest(*input.PointerPosition());
    if (!hit || !hit->graphic) return;
    // Climbs from the graphic rather than from the hit's target, so the wheel works over a list's
    // plain pictures and over its buttons alike. The innermost list that can scroll takes it.
    for (Object* o = &hit->graphic->GetObject(); o; o = o->Parent()) {
        if (auto* s = o->GetComponent<ScrollRect>(); s && s->IsActiveAndEnabled() && s->scrollEnabled) {
            Ref<ScrollRect> keep(s);
            Guard("wheel", [&] { keep->Wheel(input.WheelDelta()); });
            return;
        }
    }
}

void UiSystem::ReleaseTouch(int finger, glm::vec2 position) {
    auto it = presses_.find(finger);
    if (it == presses_.end()) return;
    // The entry is copied and erased before handlers run, so they find the finger already
    // released.
    Press press = it->second;
    presses_.erase(it);
    if (!press.target) return;
    auto hit = HitTest(position);
    bool inside = hit && hit->target == press.target;
    PointerEvent e{finger, position, press.start, {0, 0}};
    Send(press.target, "pointer up", [&](PointerTarget& t) { t.OnPointerUp(e); });
    // A click needs the same target under the finger at release. It follows the pointer up, and
    // Send checks again whether the target is still there.
    if (inside) Send(press.target, "click", [&](PointerTarget& t) { t.OnPointerClick(e); });
}

std::vector<TappableControl> UiSystem::TappableControls() const {
    auto& screen = GetEngine().Screen();
    float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // Gathered once and shared by the tests of all controls, which spares a walk of the canvases
    // for each.
    auto candidates = RaycastCandidates();
    std::vector<TappableControl> out;
    Walk([&](const NodeState& n) {
        if (n.alpha <= 0) return false;  // not visible
        auto* rt = n.object->GetComponent<RectTransform>();
        for (auto& c : n.object->Components()) {
            auto* s = dynamic_cast<Selectable*>(c.get());
            if (!s || !rt || !s->IsInteractable()) continue;
            glm::vec2 world = glm::vec2(n.matrix * glm::vec4(rt->LocalRect().Center(), 0, 1));
            glm::vec2 window = RectTransform::WorldToWindow(world, h);
            if (window.x < 0 || window.y < 0 || window.x >= w || window.y >= h) continue;
            auto hit = HitAmong(candidates, world);
            // Something else on top at the centre, or a view still waiting for its pages, yields
            // another target or none, and the control is left out.
            if (!hit || hit->target.Get() != s) continue;
            out.push_back({Ref<Selectable>(s), ViewOf(n.object), n.object->name, s->action, window});
        }
        return true;
    });
    return out;
}

// The first match in drawing order wins when several controls share a name or action. Each call
// walks the canvases afresh.
std::optional<TappableControl> UiSystem::FindTappable(const std::string& view, const std::string& name) const {
    for (auto& c : TappableControls())
        if ((view.empty() || c.view == view) && (c.name == name || c.action == name)) return c;
    return std::nullopt;
}

std::vector<VisibleText> UiSystem::VisibleTexts() const {
    float h = static_cast<float>(GetEngine().Screen().height);
    std::vector<VisibleText> out;
    Walk([&](const NodeState& n) {
        if (n.alpha <= 0) return false;
        auto* label = n.object->GetComponent<Label>();
        auto* rt = n.object->GetComponent<RectTransform>();
        if (label && rt && label->IsActiveAndEnabled() && !label->Text().empty()) {
            glm::vec2 world = glm::vec2(n.matrix * glm::vec4(rt->LocalRect().Center(), 0, 1));
            // Only the label's centre is tested against the masks; a text covered by another
            // graphic is still listed.
            if (n.InsideClip(world))
                out.push_back({ViewOf(n.object), n.object->name, label->Text(), RectTransform::WorldToWindow(world, h)});
        }
        return true;
    });
    return out;
}

}  // namespace engine

namespace engine {

void UiSystem::SetFocus(InputField* field) {
    // The old field is ended before `focused_` changes, so a ClearFocus for it during this call
    // can't wipe the new focus.
    if (InputField* old = focused_.Get(); old && old != field) old->DeactivateInputField();
    focused_ = field;
}

void UiSystem::ClearFocus(InputField* field) {
    // A field that has already lost the focus to another leaves the new holder alone.
    if (focused_.Get() == field) focused_.Reset();
}

}  // namespace engine
