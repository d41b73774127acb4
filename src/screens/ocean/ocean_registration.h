#pragma once
// Registers the classes of the ocean map, its tutorial and the prompts that the
// home and result screens queue (rating, notifications, the coin tutorial) for
// the view and scene files.
namespace engine {
class ComponentRegistry;
}

void RegisterOceanClasses(engine::ComponentRegistry& scene);
