#pragma once
// Registers the arena's scenery movers for the map scene files.
namespace engine { class ComponentRegistry; }

void RegisterArenaComponents(engine::ComponentRegistry& registry);
