#pragma once
// The small builders the fish templates share: a part made under construction,
// finishing a built model, whether a rig's art exists, a sprite and a bubble
// emitter set up from the fish look.
#include "fish/fish_look.h"

#include <string>

namespace engine {
class Engine;
class Object;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace FishTemplateParts {

engine::Engine& E();
// A new object under parent, left under construction until its model is finished.
engine::Object* Part(const std::string& name, engine::Object* parent);
engine::Object* Finish(engine::Object* root);
bool RigExists(const std::string& rigName);
engine::SpriteRenderer* Sprite(engine::Object& o, const std::string& picture, const char* layer, int order, float ppu);
engine::ParticleSystem* Bubbles(engine::Object& o, const FishLook::Bubbles& look);

}  // namespace FishTemplateParts
