#pragma once
// Registers the match's head-up display, its tutorial overlay and the match popups
// (classes named by view files, components written inside elements).
namespace engine {
class ComponentRegistry;
}

void RegisterHudClasses(engine::ComponentRegistry& scene);
