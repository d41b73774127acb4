/*
 * Shows and sounds the burst that belongs to the player's combo. The effects are gathered from the
 * children on creation and hidden whenever the component is enabled. On the first frame it
 * subscribes to the head-up display, whose combo changes then drive UpdateCombo.
 */
#include "match/effect_wow_controller.h"

#include "app/audio/audio_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "framework/components/scene_view.h"
#include "match/ui/ui_game_play.h"

#include <algorithm>
#include <string>

void EffectWowController::OnCreated() {
    if (!listWowEffect.empty()) return;
    for (const auto& child : GetObject().Children())
        if (auto* effect = child->GetComponent<engine::ParticleSystem>()) listWowEffect.emplace_back(effect);
}

void EffectWowController::OnEnabled() {
    for (auto& effect : listWowEffect)
        if (effect) effect->GetObject().SetActive(false);
    shown_ = -1;
}

void EffectWowController::OnFirstFrame() {
    // The head-up display passes on the player's combo after each kill.
    UIGamePlay* hud = SceneView::Find<UIGamePlay>(GetEngine());
    if (!hud) hud = GetEngine().FindComponent<UIGamePlay>();
    if (!hud) return;
    // Dropping the earlier binding first leaves a single subscription if this runs again.
    hud->OnComboChanged.Remove(comboBinding_);
    comboBinding_ = hud->OnComboChanged.Add(this, [this](int combo) { UpdateCombo(combo); });
}

void EffectWowController::UpdateCombo(int countCombo) {
    if (countCombo <= 1 || listWowEffect.empty()) return;
    int last = static_cast<int>(listWowEffect.size()) - 1;
    // With three effects, combo 2 gives index 0, while combo 7 gives 5, clamped to 2, and so plays
    // "Combo4".
    int index = std::clamp(countCombo - 2, 0, last);
    for (int i = 0; i <= last; ++i)
        if (listWowEffect[static_cast<std::size_t>(i)]) listWowEffect[static_cast<std::size_t>(i)]->GetObject().SetActive(i == index);
    if (auto& effect = listWowEffect[static_cast<std::size_t>(index)]) {
        // An effect that is still running is stopped first, so the burst starts over.
        effect->Stop(true);
        effect->Play();
        // Its banner pops in again even when the same step shows twice in a row.
        for (const auto& child : effect->GetObject().Children())
            if (auto* banner = child->GetComponent<engine::Animator>()) banner->Play("Pop", false, true);
    }
    shown_ = index;
    if (auto audio = AudioController::instance()) audio->PlaySFX("Combo" + std::to_string(index + 2));
}
