/*
 * Runs a panel swap from one click handler: it records colours and the resting place, starts two
 * position tweens and one fade, and leaves a routine to end the swap after `duration`. While
 * switching_ is set a further swap is refused; switched_ stays set until Reset, which does nothing
 * without it. SwitchBack reuses the click handler with the two panel references exchanged.
 */
#include "screens/switch_progression_xmas.h"

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/xml/binder.h"
#include "engine/core/shown.h"
#include "screens/christmas/progress_xmas.h"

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

// Pairs each graphic with its colour at this moment, so a fade can work from a fixed starting
// alpha instead of compounding its own changes.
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
    // Starting from rest_ rather than the panel's current position keeps an interrupted swing from
    // shifting the next one.
    glm::vec3 from = rest_, to = goal.WorldPosition();
    GetEngine()
        .Tweens()
        .Progress(&panel, 2.0 * duration,
                  [target, from, to](float t) {
                      if (!target) return;
                      // The leg rises to 1 at half time and falls again: t = 0.25 gives leg 0.5,
                      // which the ease turns into about 0.71 of the way; t = 0.5 is at the goal,
                      // and t = 0.75 is back at 0.71.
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
            // Remembered only if it was running, so Reset does not start an animator that was
            // already off, and a second swap that finds it disabled keeps the earlier reference.
            if (animator->Enabled()) stoppedAnimator_ = engine::Ref<engine::Animator>(animator);
            animator->SetEnabled(false);
            break;
        }
    engine::Object& from = *progress;
    engine::Object& to = *progressNext;
    // Both panels swing out from and back to the place the first panel stood, so a
    // swap started while the last one still swings back leaves nothing astray.
    if (!hasRest_) {
        rest_ = from.WorldPosition();
        hasRest_ = true;
    }
    to.SetWorldPosition(rest_);
    to.SetActive(true);
    Faded leaving = Graphics(from), coming = Graphics(to);
    // Later swaps leave from another panel or with faded colours, so only the first one since a
    // Reset is recorded.
    if (!switched_) firstColors_ = leaving;
    for (auto& [g, c] : coming)
        if (g) g->color.a = 0;
    SetButtons(to, false);
    if (auto* widget = to.GetComponent<GUI_ProgressXmas>()) widget->Init();
    switching_ = true;
    switched_ = true;
    // Towards the pass's panel the switch button gives way to the panel's own.
    if (to.GetComponent<GUI_ProgressXmas>()) {
        engine::SetShown(switchBtnXmas, false);
        HideCompanions();
    }
    auto& tweens = GetEngine().Tweens();
    // A swing lasts twice as long as the lock, so one from the last swap may still be running. It
    // has to be killed before Move starts the new ones on the same panels.
    tweens.Kill(&from);
    tweens.Kill(&to);
    Move(from, *down);
    Move(to, *top);
    tweens.Progress(this, duration, [leaving, coming](float t) {
        // The recorded alpha is scaled down: 0.8 at t = 0.25 becomes 0.6.
        for (auto& [g, c] : leaving)
            if (g) g->color.a = c.a * (1 - t);
        for (auto& [g, c] : coming)
            if (g) g->color.a = t;
    }).SetEase(engine::Ease::Linear).SetRealTime();
    SetButtons(from, false);
    // The routine takes its own copies of the references, because SwitchBack exchanges the members
    // again as soon as this handler returns.
    Start(&SwitchProgressionXmas::FinishSwitch, progress, progressNext);
}

engine::Routine SwitchProgressionXmas::FinishSwitch(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to) {
    // Waits in real time, as the tweens run, so the old panel is switched off when its fade is due
    // to end.
    co_await engine::Wait::RealSeconds(duration);
    switching_ = false;
    if (from) from->SetActive(false);
    if (to) SetButtons(*to, true);
}

void SwitchProgressionXmas::SwitchBack() {
    if (switching_) return;
    // Exchanged only for the length of the call, so `progress` still names the first panel when
    // Reset runs.
    std::swap(progress, progressNext);
    OnClickSwitchProgressXmas();
    std::swap(progress, progressNext);
    engine::SetShown(switchBtnXmas, true);
    RestoreCompanions();
}

void SwitchProgressionXmas::HideCompanions() {
    companionsShown_.clear();
    for (auto& c : companions)
        if (c) {
            // Each element's own state is kept, so one that was already hidden stays hidden after
            // the restore.
            companionsShown_.emplace_back(c, c->ActiveSelf());
            c->SetActive(false);
        }
}

void SwitchProgressionXmas::RestoreCompanions() {
    for (auto& [c, shown] : companionsShown_)
        if (c) c->SetActive(shown);
    companionsShown_.clear();
}

void SwitchProgressionXmas::Reset() {
    if (!switched_) return;
    switched_ = false;
    switching_ = false;
    // A FinishSwitch still waiting would otherwise switch a panel off after the state below has
    // been restored.
    StopAllRoutines();
    auto& tweens = GetEngine().Tweens();
    if (progress) {
        tweens.Kill(progress.Get());
        if (hasRest_) progress->SetWorldPosition(rest_);
        progress->SetActive(true);
        SetButtons(*progress, true);
    }
    if (progressNext) {
        tweens.Kill(progressNext.Get());
        progressNext->SetActive(false);
    }
    for (auto& [g, c] : firstColors_)
        if (g) g->color = c;
    firstColors_.clear();
    RestoreCompanions();
    if (stoppedAnimator_) stoppedAnimator_->SetEnabled(true);
    stoppedAnimator_.Reset();
}
