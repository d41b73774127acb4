#pragma once
// Registers the offer classes: the scheduler and the store sheet for scene files,
// and the pack, gift and notice popups for view files.
namespace engine {
class ComponentRegistry;
}

void RegisterOfferClasses(engine::ComponentRegistry& scene);
