/*
 * Creates an aura sprite and a strike ring under the fish when either is first needed, then
 * animates them from Update. Show and Strike set the state and timers; Update turns these into
 * rotation, scale and opacity, for the aura until Hide and for the ring until its time runs out.
 */
#include "fish/blade_skill_aura.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/world/sprite_renderer.h"

#include <algorithm>
#include <cmath>

namespace {

// The pictures are 256 pixels across: 4 units at this density, twice a body's radius.
constexpr float kPixelsPerUnit = 64;
constexpr float kPictureRadius = 2;
constexpr float kStrikeSeconds = 0.45f;

}  // namespace

const char* BladeSkillAura::AuraPicture(SkillsBladeEnum skill) {
    switch (skill) {
        case SkillsBladeEnum::DemonBlood: return "fx_bladeskill/demon_aura";
        case SkillsBladeEnum::CircleOfDeath: return "fx_bladeskill/cinder_aura";
        case SkillsBladeEnum::DragonBless: return "fx_bladeskill/dragon_aura";
        case SkillsBladeEnum::EngineHeart: return "fx_bladeskill/engine_aura";
        case SkillsBladeEnum::PlasmaStrike: return "fx_bladeskill/plasma_aura";
        default: return "";
    }
}

void BladeSkillAura::Build() {
    // Both objects are made together, so the aura alone tells whether the strike ring exists as
    // well.
    if (aura_) return;
    engine::Engine& e = GetEngine();
    engine::Object* aura = e.CreateObject("Aura", &GetObject());
    auto* s = aura->AddComponent<engine::SpriteRenderer>();
    s->sortingLayer = "Effect";
    s->orderInLayer = -1;
    s->pixelsPerUnit = kPixelsPerUnit;
    aura_ = aura;
    auraSprite_ = s;
    engine::Object* strike = e.CreateObject("Strike", &GetObject());
    auto* r = strike->AddComponent<engine::SpriteRenderer>();
    r->sortingLayer = "Effect";
    r->orderInLayer = 2;
    r->pixelsPerUnit = kPixelsPerUnit;
    r->SetSprite("fx_bladeskill/demon_strike");
    strike->SetActive(false);
    strike_ = strike;
    strikeSprite_ = r;
}

void BladeSkillAura::Show(SkillsBladeEnum skill) {
    const char* picture = AuraPicture(skill);
    if (!*picture) return;
    Build();
    // Showing the running skill again keeps its sprite but still restarts the fade-in through
    // age_.
    if (showing_ != skill) auraSprite_->SetSprite(picture);
    showing_ = skill;
    age_ = 0;
    aura_->SetActive(true);
}

void BladeSkillAura::Hide() {
    showing_ = SkillsBladeEnum::None;
    if (aura_) aura_->SetActive(false);
}

void BladeSkillAura::Strike(float radius) {
    Build();
    strikeRadius_ = radius;
    strikeLeft_ = kStrikeSeconds;
    strike_->SetActive(true);
}

void BladeSkillAura::Update() {
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    age_ += dt;
    if (aura_ && showing_ != SkillsBladeEnum::None) {
        // A slow turn and a breath; the cinder wheel turns against its blade.
        float turn = showing_ == SkillsBladeEnum::CircleOfDeath ? 120.0f : 40.0f;
        // At 120 degrees a second a full turn takes 3 seconds, at 40 it takes 9.
        aura_->transform.localEulerAngles.z = std::fmod(age_ * turn, 360.0f);
        float breath = 1.0f + 0.08f * std::sin(age_ * 6.0f);
        aura_->transform.localScale = {breath, breath, 1};
        // Fades in over the first quarter second, then flickers between 0.6 and 1.
        auraSprite_->color.a = std::min(1.0f, age_ * 4.0f) * (0.8f + 0.2f * std::sin(age_ * 9.0f));
    }
    if (strike_ && strikeLeft_ > 0) {
        strikeLeft_ -= dt;
        float p = 1.0f - std::max(0.0f, strikeLeft_) / kStrikeSeconds;
        // Out to the reach in world units, whatever the fish's own size.
        float own = std::max(0.01f, std::fabs(GetObject().transform.localScale.x));
        // The ring grows fast, then slows. For a reach of 6 on a fish of scale 1 it goes from 0.6
        // to 3, where the picture's radius of 2 spans the full 6.
        float s = (0.2f + 0.8f * std::sqrt(p)) * strikeRadius_ / kPictureRadius / own;
        strike_->transform.localScale = {s, s, 1};
        strikeSprite_->color.a = 1.0f - p * p;
        if (strikeLeft_ <= 0) strike_->SetActive(false);
    }
}
