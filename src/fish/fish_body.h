#pragma once
// The script on every body model, in the arena and wherever a fish is shown: it
// plays the body's animation for a fish state (a cut-out rig, or a clip animator),
// switches its swim, rush and hit effects, owns the blade, crown and trail mounts,
// sorts its drawing order and passes its contacts on.
#include "data/match_enums.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "engine/routine/routine.h"

#include <glm/glm.hpp>

namespace engine {
class Animator;
class CircleCollider2D;
class Collider2D;
class LineTrail;
class Object;
class ParticleSystem;
class PolygonCollider2D;
class RigRenderer;
}  // namespace engine

class FishBody : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<engine::Object> BladeParent;
    engine::Ref<engine::Object> CrownParent;
    engine::Ref<engine::Object> TrailParent;
    engine::Ref<engine::Object> EffectBlade;        // the blade-upgrade flash
    engine::Ref<engine::ParticleSystem> EffectRush; // rush bubbles
    engine::Ref<engine::ParticleSystem> EffectLow;  // swim bubbles
    engine::Ref<engine::LineTrail> TrailRd;         // the rush trail's line
    engine::Ref<engine::Object> EffectWaveSlow;
    engine::Ref<engine::Object> EffectWaveFast;
    engine::Ref<engine::Object> EffectSlash;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::RigRenderer> skeletonAnim;
    bool isSpine = false;
    bool IsSwimBladePositionChange = false;
    glm::vec3 IdleBladePositionPosition{0, 0, 0};
    glm::vec3 SwimBladePositionPosition{0, 0, 0};
    engine::Ref<engine::CircleCollider2D> circleColli2D;
    engine::Ref<engine::PolygonCollider2D> polyColli2D;
    FishState curState = FishState::Idle;
    bool isDestroy = true;
    bool isInitDepth = false;
    // Set by the kill rule at the owner's fifth kill; the dragon body reads it.
    bool isActiveDragonFishSkill = false;
    engine::RoutineHandle Co;
    engine::Callback<engine::Collider2D&> OnContact;

    // A new life: idle, the blade mount back at scale 1 (a pooled body must not keep
    // its last owner's blade bonus), effects reset and shown.
    void Init();
    void SetState(FishState state, bool force = false);
    void SetDepth(int minDepth);
    void ResetEffect();
    void HideEffect(bool isHide);
    void SetupOldEffect();
    void GetParticleSystem();
    engine::Object* GetBladeParent() const { return BladeParent.Get(); }
    engine::Object* GetCrownParent() const { return CrownParent.Get(); }
    engine::Object* GetTrailParent();
    void SetParticleRushPlay();
    void SetParticleRushStop();
    void SetParticleLowPlay();
    void SetParticleLowStop();
    // Shows the blade-upgrade flash; it stays until the body is next set up.
    void PlayHornEffect(float time);
    void ReturnToPool();

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool WantsUpdate() const override { return false; }

private:
    void FindAnimation();
    void PlayAnimation();
    void SetBladeAt(const glm::vec3& position);
    engine::Routine HideTrailLater(float seconds);
    void MakeCollidersSolid();
};
