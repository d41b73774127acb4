#pragma once
// Registers the animation components for scene and view files, with their settings
// as attributes: Animator, RigRenderer, ParticleSystem and LineTrail.
namespace engine {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace engine
