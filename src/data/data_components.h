#pragma once
// The data layer's components that scene files may name. The game's start-up calls
// this (self-registering statics would be dropped by the linker).
namespace engine {
class ComponentRegistry;
}

void RegisterDataComponents(engine::ComponentRegistry& registry);
