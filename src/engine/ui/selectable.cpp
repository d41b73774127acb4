/*
 * Tracks presses on a control and shows them as a squash and a tint. The pointer handlers keep a
 * count of pressing touches and whether the press is over the control; Squash animates the scale
 * on changes, while LateUpdate sets the tint afresh each time.
 */
#include "engine/ui/selectable.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Starts at the control's own object, so a group beside it counts too; a disabled group blocks
    // nothing.
    for (const Object* o = ObjectPtr(); o; o = o->Parent()) {
        auto* g = o->GetComponent<CanvasGroup>();
        if (g && g->Enabled() && !g->interactable) return false;
    }
    return true;
}

Graphic* Selectable::Target() const {
    if (targetGraphic) return targetGraphic.Get();
    return GetObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    ++pressed_;
    held_ = true;
    Squash(true);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // A press refused in OnPointerDown was never counted, so its release ends here. With two
    // touches down, the first release keeps the squash.
    if (pressed_ == 0) return;
    if (--pressed_ == 0) {
        if (held_) Squash(false);
        held_ = false;
    }
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    if (pressed_ == 0 || held_) return;
    held_ = true;
    Squash(true);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    if (pressed_ == 0 || !held_) return;
    held_ = false;
    Squash(false);
}

void Selectable::OnPointerClick(const PointerEvent& e) {
    if (IsInteractable()) Submit(e);
}

void Selectable::OnDisabled() {
    pressed_ = 0;
    held_ = false;
    // The tween must go before the scale is reset, or it would go on writing its own values.
    GetEngine().Tweens().Kill(this);
    if (auto* rt = GetObject().GetComponent<RectTransform>()) rt->feedbackScale = {1, 1};
}

void Selectable::Squash(bool down) {
    auto* rt = GetObject().GetComponent<RectTransform>();
    if (!rt || pressedScale == 1) return;
    auto& tweens = GetEngine().Tweens();
    tweens.Kill(this);
    Ref<RectTransform> target(rt);
    // Starting from the current scale lets a press reversed halfway turn back without a jump.
    float from = rt->feedbackScale.x;
    float to = down ? pressedScale : 1.0f;
    // Down is quick; the way back overshoots a little, which reads as springy.
    tweens.Float(this, from, to, down ? 0.06 : 0.18, [target](float v) {
             if (target) target->feedbackScale = {v, v};
         })
        .SetEase(down ? Ease::OutQuad : Ease::OutBack)
        .SetRealTime();
}

void Selectable::LateUpdate() {
    if (!tintStates) return;
    if (auto* g = Target()) g->stateTint = !IsInteractable() ? disabledTint : Pressed() ? pressedTint : normalTint;
}

}  // namespace engine
