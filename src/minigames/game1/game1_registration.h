#pragma once
// Registers the path puzzle's scene and view classes.
namespace engine {
class ComponentRegistry;
}

void RegisterMiniGame1Classes(engine::ComponentRegistry& scene);
