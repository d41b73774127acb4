#pragma once
// The components and view classes of the bubble-cut mini game.
namespace engine {
class ComponentRegistry;
}

void RegisterMiniGame8(engine::ComponentRegistry& registry);
