#pragma once
// The components and view classes of the drawn-shield mini game.
namespace engine {
class ComponentRegistry;
}

void RegisterMiniGame3(engine::ComponentRegistry& registry);
