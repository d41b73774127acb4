#include "screens/switch_progression_xmas.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/xml/binder.h"

#include <glm/common.hpp>

#include <cmath>
#include <numbers>

namespace {

// Sine ease-out.
float OutSine(float t) { return std::sin(t * std::numbers::pi_v<float> / 2); }

}  // namespace

void SwitchProgressionXmas::Bind(engine::Binder& bind) {
    bind.Optional("progress", progress).Field("progressNext", progressNext);
    bind.Field("top", top).Field("down", down).Field("switchBtnXmas", switchBtnXmas);
    bind.Action("OnClickSwitchProgressXmas", &SwitchProgressionXmas::OnClickSwitchProgressXmas);
}

SwitchProgressionXmas::Faded SwitchProgressionXmas::Graphics(engine::Object& root) {
    std::vector<engine::Graphic*> found;
    root.GetComponentsInChildren(found, true);
    Faded out;
    for (engine::Graphic* g : found) out.emplace_back(engine::Ref<engine::Graphic>(g), g->color);
    return out;
}

void SwitchProgressionXmas::SetButtons(engine::Object& root, bool interactable) {
    std::vector<engine::Button*> buttons;
    root.GetComponentsInChildren(buttons, true);
    for (engine::Button* b : buttons) b->interactable = interactable;
}

void SwitchProgressionXmas::Move(engine::Object& panel, engine::Object& goal) {
    // Out to the goal and back again over twice the duration.
    engine::Ref<engine::Object> target(&panel);
    glm::vec3 from = panel.WorldPosition(), to = goal.WorldPosition();
    GetEngine()
        .Tweens()
        .Progress(&panel, 2.0 * duration,
                  [target, from, to](float t) {
                      if (!target) return;
                      float leg = t < 0.5f ? t * 2 : (1 - t) * 2;
                      target->SetWorldPosition(glm::mix(from, to, OutSine(leg)));
                  })
        .SetEase(engine::Ease::Linear)
        .SetRealTime();
}

void SwitchProgressionXmas::OnClickSwitchProgressXmas() {
    if (!progress || !progressNext || !top || !down || switching_) return;
    // The screen's intro clip would otherwise keep driving the panels.
    for (engine::Object* o = progress.Get(); o; o = o->Parent())
        if (auto* animator = o->GetComponent<engine::Animator>()) {
            animator->SetEnabled(false);
            break;
        }
    engine::Object& from = *progress;
    engine::Object& to = *progressNext;
    to.SetWorldPosition(from.WorldPosition());
    to.SetActive(true);
    Faded leaving = Graphics(from), coming = Graphics(to);
    for (auto& [g, c] : coming)
        if (g) g->color.a = 0;
    SetButtons(to, false);
    // The pass widget of a running pass starts here once it is part of the game.
    switching_ = true;
    auto& tweens = GetEngine().Tweens();
    tweens.Kill(&from);
    tweens.Kill(&to);
    Move(from, *down);
    Move(to, *top);
    tweens.Progress(this, duration, [leaving, coming](float t) {
        for (auto& [g, c] : leaving)
            if (g) g->color.a = c.a * (1 - t);
        for (auto& [g, c] : coming)
            if (g) g->color.a = t;
    }).SetEase(engine::Ease::Linear).SetRealTime();
    SetButtons(from, false);
    Start(&SwitchProgressionXmas::FinishSwitch, progress, progressNext);
}

engine::Routine SwitchProgressionXmas::FinishSwitch(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to) {
    co_await engine::Wait::RealSeconds(duration);
    switching_ = false;
    if (from) from->SetActive(false);
    if (to) SetButtons(*to, true);
}
