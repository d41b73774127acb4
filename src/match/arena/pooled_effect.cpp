/*
 * Play takes an effect from its pool, places it and activates it, and from then on the component
 * runs itself. OnEnabled resets age, colours and animation, Update ages, drifts and fades the
 * effect, and GiveBack returns it when it is finished. The colours stored by Remember link these
 * steps, since each fade is computed from them and not from the current colour.
 */
#include "match/arena/pooled_effect.h"

#include "data/game_pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/world/renderer_2d.h"

#include <algorithm>
#include <functional>

namespace {

// Depth first over the whole subtree, each object before its children.
void Walk(engine::Object& o, const std::function<void(engine::Object&)>& visit) {
    visit(o);
    for (const auto& child : o.Children()) Walk(*child, visit);
}

// The pool manager of the running game, never made here: without one there are
// no pools to take from.
GamePoolManager* Pools() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    if (auto stored = GamePoolManager::GetInstance(false)) return stored.Get();
    return engine::Engine::Current().FindComponent<GamePoolManager>();
}

}  // namespace

engine::Object* PooledEffect::Play(const std::string& poolName, glm::vec3 worldPosition, engine::Object* parent) {
    GamePoolManager* pools = Pools();
    // Null also comes back when no engine is running or no pool manager exists.
    if (!pools) return nullptr;
    engine::Object* made = pools->GetEffectPooledObject(poolName, false);
    if (!made) return nullptr;
    made->SetParent(parent);
    made->SetWorldPosition(worldPosition);
    // Activated last, so the effect does not show at the place of its previous use.
    made->SetActive(true);
    return made;
}

// The renderers' own colours, read once, so every reuse fades from the same start.
void PooledEffect::Remember() {
    // Reading again after a fade would store the faded alpha as the original.
    if (remembered_) return;
    remembered_ = true;
    Walk(GetObject(), [&](engine::Object& o) {
        for (const auto& c : o.Components())
            if (auto* r = dynamic_cast<engine::Renderer2D*>(c.get())) colours_.emplace_back(r, r->color);
    });
}

void PooledEffect::OnEnabled() {
    Remember();
    age_ = 0;
    for (auto& [renderer, colour] : colours_)
        if (renderer->IsAlive()) renderer->color = colour;
    if (!clip.empty())
        Walk(GetObject(), [&](engine::Object& o) {
            if (auto* a = o.GetComponent<engine::Animator>()) a->Play(clip, false, true);
        });
}

// False when the subtree has no particle system, so an effect without particles needs a positive
// lifetime to end by itself.
bool PooledEffect::ParticlesDone() const {
    bool any = false, playing = false;
    Walk(GetObject(), [&](engine::Object& o) {
        if (auto* p = o.GetComponent<engine::ParticleSystem>()) {
            any = true;
            playing = playing || p->isPlaying();
        }
    });
    return any && !playing;
}

void PooledEffect::Update() {
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    age_ += dt;
    if (drift != glm::vec2(0, 0)) {
        glm::vec3 p = GetObject().WorldPosition();
        GetObject().SetWorldPosition(p + glm::vec3(drift * dt, 0));
    }
    if (lifetime > 0 && fadeTime > 0) {
        // With lifetime 3 and fadeTime 1, alpha is full until age 2, half at 2.5 and zero at 3.
        float left = std::clamp((lifetime - age_) / fadeTime, 0.0f, 1.0f);
        for (auto& [renderer, colour] : colours_)
            if (renderer->IsAlive()) renderer->color = {colour.r, colour.g, colour.b, colour.a * left};
    }
    // The first frame's particles are only being born, so wait for the second.
    bool done = lifetime > 0 ? age_ >= lifetime : (age_ > dt && ParticlesDone());
    if (done) GiveBack();
}

void PooledEffect::GiveBack() {
    if (GamePoolManager* pools = Pools()) {
        pools->ReturnToPool(GetObject());
        return;
    }
    // No pool manager to take it back, so the effect is only deactivated.
    GetObject().SetActive(false);
}
