#pragma once
// Registers the shop's view classes and the components its views write as elements.
namespace engine {
class ComponentRegistry;
}

void RegisterShopClasses(engine::ComponentRegistry& registry);
