#pragma once
// The components and view classes of the shield-drop mini game.
namespace engine {
class ComponentRegistry;
}

void RegisterMiniGame2(engine::ComponentRegistry& registry);
