#pragma once
// The match's scene components, for the gameplay scene and the map scenes.
namespace engine {
class ComponentRegistry;
}

void RegisterMatchComponents(engine::ComponentRegistry& registry);
