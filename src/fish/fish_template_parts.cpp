/*
 * Makes objects and ready-set components for the fish model builders. A builder creates its parts
 * under construction, attaches sprites or bubbles to them, and finishes the root last, once its
 * children are in place; finishing hands the root back so that the builder can return it directly.
 */
#include "fish/fish_template_parts.h"

#include "engine/animation/particle_system.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/world/sprite_renderer.h"

#include <filesystem>

namespace FishTemplateParts {

using engine::Object;

engine::Engine& E() { return engine::Engine::Current(); }

Object* Part(const std::string& name, Object* parent) { return E().CreateUnderConstruction(name, parent); }

Object* Finish(Object* root) {
    E().FinishConstruction(root);
    return root;
}

bool RigExists(const std::string& rigName) {
    return std::filesystem::exists(E().ContentDir() + "/art/" + rigName + ".rig.json");
}

engine::SpriteRenderer* Sprite(Object& o, const std::string& picture, const char* layer, int order, float ppu) {
    auto* s = o.AddComponent<engine::SpriteRenderer>();
    s->sortingLayer = layer;
    s->orderInLayer = order;
    s->pixelsPerUnit = ppu;
    s->SetSprite(picture);
    return s;
}

engine::ParticleSystem* Bubbles(Object& o, const FishLook::Bubbles& look) {
    auto* p = o.AddComponent<engine::ParticleSystem>();
    p->sortingLayer = "Fish";
    p->orderInLayer = look.order;
    p->rateOverTime = look.rate;
    // The look gives the upper end of each range and the lower end is a share of it: a lifetime of
    // 2 seconds gives bubbles living 1.4 to 2.
    p->startLifetime = {look.lifetime * 0.7f, look.lifetime};
    p->startSpeed = {look.speed * 0.5f, look.speed};
    p->startSize = {look.size * 0.6f, look.size};
    p->shape = engine::ParticleShape::Cone;
    p->angle = look.spread;
    p->sizeOverLife = {1, 0.8f};
    p->colorOverLife = {{1, 1, 1, 0.9f}, {1, 1, 1, 0}};
    // Stays quiet when the object wakes; the emitter has to be started explicitly.
    p->playOnAwake = false;
    p->SetSprite(look.picture);
    // Backwards from the tail.
    o.transform.localEulerAngles.z = 180;
    return p;
}

}  // namespace FishTemplateParts
