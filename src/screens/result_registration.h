#pragma once
// Registers the result screens' own classes for scene and view files.
namespace engine {
class ComponentRegistry;
}

void RegisterResultClasses(engine::ComponentRegistry& scene);
