/*
 * Moves a button's targets to a pressed look and back on click, exit or disable. Init captures the
 * resting scale and alpha, and the motions aim at values worked out from those, not from what is
 * on screen, so an interrupted press does not drift. A target's running tween is killed before the
 * next one starts.
 */
#include "framework/components/effect_button_ctrl2.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

void EffectButtonCtrl2::Init() {
    inited_ = true;
    if (objBtnScales.empty()) objBtnScales.emplace_back(&GetObject());
    if (scaleOption.useFixedValue)
        currentScale = scaleOption.fixedValue;
    else if (objBtnScales.front())
        currentScale = objBtnScales.front()->transform.localScale;
    // A list that is set but empty stays empty, and such a button fades nothing.
    if (!graphicColors) {
        graphicColors.emplace();
        if (auto* own = GetObject().GetComponent<engine::Graphic>()) graphicColors->emplace_back(own);
    }
    // With useConstantAlpha, or with no graphic to read, currentA keeps the value of its field.
    if (!useConstantAlpha && !graphicColors->empty() && graphicColors->front())
        currentA = graphicColors->front()->color.a;
}

void EffectButtonCtrl2::OnPointerDown(const engine::PointerEvent&) {
    if (!inited_) Init();
    // A resting scale of 1 with the default scaleAdd gives 0.9 in x and y, with z unchanged.
    ScaleTo(currentScale + scaleAdd);
    if (useAlpha) FadeTo(currentA * 0.5f);
}

void EffectButtonCtrl2::Rest() {
    // Before Init the resting values have not been read, so there is nothing to return to.
    if (!inited_) return;
    ScaleTo(currentScale);
    if (useAlpha) FadeTo(currentA);
}

// Press feedback runs on real time, so slow motion never slows the menus.
void EffectButtonCtrl2::ScaleTo(glm::vec3 scale) {
    auto& tweens = GetEngine().Tweens();
    for (auto& target : objBtnScales) {
        if (!target) continue;
        tweens.Kill(target.Get());
        // The tween holds its own Ref and tests it on each step, as the object may go before the
        // motion ends.
        engine::Ref<engine::Object> t = target;
        glm::vec3 from = t->transform.localScale;
        tweens.Progress(t.Get(), duration, [t, from, scale](float p) {
                  // The last step stores the goal itself, so the blend leaves no rounding error.
                  if (t) t->transform.localScale = p >= 1 ? scale : from + (scale - from) * p;
              })
            .SetRealTime();
    }
}

void EffectButtonCtrl2::FadeTo(float alpha) {
    if (!graphicColors) return;
    auto& tweens = GetEngine().Tweens();
    for (auto& target : *graphicColors) {
        if (!target) continue;
        tweens.Kill(target.Get());
        engine::Ref<engine::Graphic> g = target;
        tweens.Float(g.Get(), g->color.a, alpha, duration, [g](float a) {
                  if (g) g->color.a = a;
              })
            .SetRealTime();
    }
}

// A view closed in the middle of a press opens again at rest.
void EffectButtonCtrl2::OnDisabled() {
    if (!inited_) return;
    auto& tweens = GetEngine().Tweens();
    for (auto& target : objBtnScales) {
        if (!target) continue;
        // A tween left running would write over the resting scale set next.
        tweens.Kill(target.Get());
        target->transform.localScale = currentScale;
    }
    if (useAlpha && graphicColors)
        for (auto& target : *graphicColors) {
            if (!target) continue;
            tweens.Kill(target.Get());
            target->color.a = currentA;
        }
}
