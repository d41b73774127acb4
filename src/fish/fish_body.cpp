/*
 * Translates a fish's state into what its body shows: animation, particles, wave and slash
 * effects, trail and blade position. A body runs on either a rig or a clip animator, looked up on
 * first need, and isSpine selects the path. Init begins a life and ReturnToPool ends it; between
 * them SetState is the entry for changes and PlayAnimation does the visible work. isDestroy marks
 * the time outside a life, when contacts are dropped.
 */
#include "fish/fish_body.h"

#include "engine/animation/animator.h"
#include "engine/animation/line_trail.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/rig_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/routine/routine.h"
#include "engine/world/renderer_2d.h"
#include "fish/fish_match.h"
#include "fish/fish_services.h"

#include <algorithm>
#include <limits>

namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
    if (engine::Object* obj = o.Get()) obj->SetActive(shown);
}

// Switches drawing only. The object's active flag, which Show and PlayAnimation change, is
// separate, so an effect that is active may still be undrawn.
void EnableRenderers(engine::Object* o, bool enabled) {
    if (!o) return;
    std::vector<engine::Renderer2D*> all;
    o->GetComponentsInChildren(all, true);
    for (auto* r : all) r->SetEnabled(enabled);
}

}  // namespace

void FishBody::OnCreated() {
    if (!circleColli2D) circleColli2D = GetObject().GetComponent<engine::CircleCollider2D>();
    if (!polyColli2D) polyColli2D = GetObject().GetComponent<engine::PolygonCollider2D>();
    FindAnimation();
    MakeCollidersSolid();
}

// A pooled body is set up by its fish while still hidden, before it was ever
// active, so whoever asks first looks for the rig or the clip animator.
void FishBody::FindAnimation() {
    // A rig wins over a clip animator: the animator is looked for only when no rig turns up.
    if (!skeletonAnim && !animator) {
        skeletonAnim = GetObject().GetComponentInChildren<engine::RigRenderer>(true);
        if (!skeletonAnim) animator = GetObject().GetComponentInChildren<engine::Animator>(true);
    }
    if (skeletonAnim) isSpine = true;
}

// Runs at creation and again on the first frame, so a trigger flag set in between is undone.
void FishBody::MakeCollidersSolid() {
    if (circleColli2D) circleColli2D->isTrigger = false;
    if (polyColli2D) polyColli2D->isTrigger = false;
}

void FishBody::OnFirstFrame() {
    MakeCollidersSolid();
    GetObject().layer = "Player";
}

// PlayAnimation passes over a clip animator that is not active, so a state set while the body was
// hidden reaches the animator here.
void FishBody::OnEnabled() { PlayAnimation(); }

void FishBody::Init() {
    // A pooled body must not bring its last owner's blade bonus to its next fish.
    if (BladeParent) BladeParent->transform.localScale = {1, 1, 1};
    SetState(FishState::Idle);
    isDestroy = false;
    Show(EffectBlade, false);
    // Has an effect only in the body's first life, because isInitDepth is not cleared here.
    SetDepth(9);
    ResetEffect();
    HideEffect(false);
}

// Calling this with the current state is not skipped; the animation is played again.
// FishDragonController relies on that after it swaps the rig.
void FishBody::SetState(FishState state, bool) {
    curState = state;
    switch (state) {
        case FishState::Move:
            SetParticleLowPlay();
            SetParticleRushStop();
            break;
        case FishState::Rush:
            SetParticleLowStop();
            SetParticleRushPlay();
            break;
        case FishState::Idle:
        case FishState::Dead:
            SetParticleLowStop();
            SetParticleRushStop();
            break;
    }
    PlayAnimation();
}

// Bodies without the flag keep their blade mount where it is in all states.
void FishBody::SetBladeAt(const glm::vec3& position) {
    if (IsSwimBladePositionChange && BladeParent) BladeParent->transform.localPosition = position;
}

void FishBody::PlayAnimation() {
    if (!isSpine && !animator) FindAnimation();
    if (isSpine) {
        if (!skeletonAnim) {
            engine::Log::Error("Can't found skeletonAnim of {}", GetObject().name);
            skeletonAnim = GetObject().GetComponentInChildren<engine::RigRenderer>(true);
            if (!skeletonAnim) return;
        }
        // Hidden before the switch so that leaving Rush or Dead does not keep the old effect on
        // screen; the matching case turns its own back on.
        Show(EffectWaveFast, false);
        Show(EffectSlash, false);
        switch (curState) {
            case FishState::Idle:
                skeletonAnim->Play("Idle", true);
                SetBladeAt(IdleBladePositionPosition);
                break;
            case FishState::Move:
                skeletonAnim->Play("Swim", true);
                Show(EffectWaveSlow, true);
                SetBladeAt(SwimBladePositionPosition);
                break;
            case FishState::Rush:
                skeletonAnim->Play("Swim_fast", true);
                Show(EffectWaveFast, true);
                SetBladeAt(SwimBladePositionPosition);
                break;
            case FishState::Dead:
                skeletonAnim->Play("Get_Hit", false);
                Show(EffectSlash, true);
                break;
        }
        return;
    }
    if (!animator) {
        engine::Log::Error("Can't found animator of {}", GetObject().name);
        animator = GetObject().GetComponentInChildren<engine::Animator>(true);
        if (!animator) return;
    }
    if (!animator->IsActiveAndEnabled()) return;
    // Indexed by the numeric value of FishState, so the names must follow the enum's order: value
    // 1 picks "Swim". A new or moved enumerator needs the same change here.
    static const char* kClip[] = {"Idle", "Swim", "SwimFast", "Dead"};
    animator->Play(kClip[static_cast<int>(curState)]);
}

void FishBody::SetDepth(int minDepth) {
    if (isInitDepth) return;
    // Set before any renderer is found, so a body without renderers is not tried again later.
    isInitDepth = true;
    if (!isSpine && !animator) FindAnimation();
    if (isSpine && skeletonAnim) {
        skeletonAnim->orderInLayer = minDepth;
        return;
    }
    engine::Object* root = animator ? animator->ObjectPtr() : ObjectPtr();
    std::vector<engine::Renderer2D*> all;
    root->GetComponentsInChildren(all, true);
    if (all.empty()) return;
    // Shifts all the parts by one amount, which keeps their order among themselves. With orders 2,
    // 3 and 5 and minDepth 9 the shift is 7, giving 9, 10 and 12.
    int lowest = std::numeric_limits<int>::max();
    for (auto* r : all) lowest = std::min(lowest, r->orderInLayer);
    for (auto* r : all) r->orderInLayer += minDepth - lowest;
}

void FishBody::ResetEffect() {
    if (!isSpine && animator) {
        engine::Object& a = animator->GetObject();
        // Fills only empty references, while HideEffect looks the three up anew and overwrites
        // them.
        if (!EffectWaveSlow) EffectWaveSlow = a.FindDeep("Effect_wave_slow");
        if (!EffectWaveFast) EffectWaveFast = a.FindDeep("Effect_wave_fast");
        if (!EffectSlash) EffectSlash = a.FindDeep("Effect_Slash");
        SetParticleLowStop();
    }
    Show(EffectWaveFast, false);
    Show(EffectSlash, false);
}

void FishBody::HideEffect(bool isHide) {
    SetParticleRushStop();
    SetParticleLowStop();
    if (!isSpine && animator) {
        engine::Object& a = animator->GetObject();
        EffectWaveSlow = a.FindDeep("Effect_wave_slow");
        EffectWaveFast = a.FindDeep("Effect_wave_fast");
        EffectSlash = a.FindDeep("Effect_Slash");
    }
    EnableRenderers(EffectWaveSlow.Get(), !isHide);
    EnableRenderers(EffectWaveFast.Get(), !isHide);
    FishMatch& match = FishMatch::Current();
    // The slash has stricter terms than the waves: it is drawn only in a running match and not in
    // SnowBall mode, even when effects are to be shown.
    EnableRenderers(EffectSlash.Get(), !isHide && match.IsRunning() && match.Mode() != MapMode::SnowBall);
}

void FishBody::SetupOldEffect() {
    for (const char* hidden : {"Effect_Nitro_01", "Effect_bubble"})
        if (engine::Object* o = GetObject().FindDeep(hidden)) o->SetActive(false);
    if (engine::Object* wave = GetObject().FindDeep("Effect_wave_slow")) {
        wave->SetActive(true);
        if (auto* particles = wave->GetComponent<engine::ParticleSystem>()) {
            // Remembered as the swim particles, so SetState starts and stops this old effect like
            // a newer one. Its bursts are replaced by steady emission.
            EffectLow = particles;
            particles->bursts.clear();
            particles->rateOverTime = 50;
        }
    }
}

// Reads the first child of the trail mount, so the trail must be attached before this call. If a
// component is not found, the earlier reference stays.
void FishBody::GetParticleSystem() {
    engine::Object* holder = GetTrailParent();
    if (!holder || holder->ChildCount() == 0) return;
    engine::Object* first = holder->Child(0);
    if (auto* particles = first->GetComponentInChildren<engine::ParticleSystem>(true)) EffectRush = particles;
    if (auto* line = first->GetComponentInChildren<engine::LineTrail>(true)) TrailRd = line;
}

// Tries the stored mount, then a child of that name, then creates one, and remembers the result so
// later calls return the same object.
engine::Object* FishBody::GetTrailParent() {
    if (TrailParent) return TrailParent.Get();
    if (engine::Object* found = GetObject().Find("trail_Parent")) {
        TrailParent = found;
        return found;
    }
    engine::Object* made = GetEngine().CreateObject("trail_Parent", &GetObject());
    TrailParent = made;
    return made;
}

void FishBody::SetParticleRushPlay() {
    if (EffectRush) EffectRush->Play();
    if (TrailRd) {
        // A stop less than half a second ago leaves a hide routine waiting. Without cancelling it,
        // it would switch the trail off in the middle of the new rush.
        if (Co) {
            Stop(Co);
            Co = {};
        }
        TrailRd->GetObject().SetActive(true);
        TrailRd->emitting = true;
    }
}

void FishBody::SetParticleRushStop() {
    if (EffectRush) EffectRush->Stop();
    if (!TrailRd) return;
    TrailRd->emitting = false;
    // An active body lets the drawn line linger for 0.5 seconds, and a repeated stop starts that
    // wait over. An inactive body hides the trail at once instead of starting a routine.
    if (IsActiveAndEnabled()) {
        if (Co) Stop(Co);
        Co = Start(&FishBody::HideTrailLater, 0.5f);
    } else {
        TrailRd->GetObject().SetActive(false);
    }
}

engine::Routine FishBody::HideTrailLater(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    // Checked again because the trail may have gone during the wait. Clearing the line keeps the
    // next rush from showing old points, and emptying Co marks that no hide is pending.
    if (TrailRd) {
        TrailRd->GetObject().SetActive(false);
        TrailRd->Clear();
    }
    Co = {};
}

void FishBody::SetParticleLowPlay() {
    if (EffectLow) EffectLow->Play();
}

void FishBody::SetParticleLowStop() {
    if (EffectLow) EffectLow->Stop();
}

void FishBody::PlayHornEffect(float) {
    engine::Object* effect = EffectBlade.Get();
    if (!effect) return;
    effect->SetActive(true);
    std::vector<engine::ParticleSystem*> particles;
    effect->GetComponentsInChildren(particles, true);
    for (auto* p : particles) {
        // Cleared first so that a second upgrade starts the flash afresh, without particles left
        // from the one before.
        p->Clear();
        p->Play();
    }
}

void FishBody::ReturnToPool() {
    // Set before the object is handed over, so contacts are ignored from here until Init. The
    // handler is dropped too, so the next owner has to bind OnContact again.
    isDestroy = true;
    OnContact.Reset();
    FishServices::ReturnToPool(GetObject());
    ResetEffect();
}

void FishBody::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isDestroy) return;
    OnContact(other);
}
