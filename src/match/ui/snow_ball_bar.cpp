/*
 * Drives two snowball map visuals: the effect of a full size bar, which Update turns off once the
 * bar drops, and the rush button's face, picked from the match's mode.
 */
#include "match/ui/snow_ball_bar.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "fish/fish_match.h"

void SnowBallBar::OnCreated() {
    // References set beforehand are kept; only empty ones are looked up.
    if (!slider) slider = GetObject().GetComponent<engine::Slider>();
    if (!effectFullBar) effectFullBar = GetObject().FindDeep("effectFullBar");
    if (effectFullBar) effectFullBar->SetActive(false);
}

void SnowBallBar::Update() {
    engine::Slider* bar = slider.Get();
    engine::Object* effect = effectFullBar.Get();
    // At exactly 1 the effect stays; at 0.99 it goes off in this frame.
    if (bar && effect && bar->Value() < 1 && effect->ActiveSelf()) effect->SetActive(false);
}

void SnowBallBar::ShowFullEffect() {
    if (engine::Object* effect = effectFullBar.Get()) effect->SetActive(true);
}

void SnowPushFace::Refresh() {
    // Without a session (a display built outside a launched match) there is no map to ask.
    auto* game = GetEngine().FindComponent<GameService>();
    if (!game || game->CurrentSession.MapId.empty()) return;
    bool snow = FishMatch::Current().Mode() == MapMode::SnowBall;
    const auto& children = GetObject().Children();
    // Each child is checked by count, so a button with one face or none is accepted.
    if (children.size() >= 1) children[0]->SetActive(!snow);
    if (children.size() >= 2) children[1]->SetActive(snow);
}
