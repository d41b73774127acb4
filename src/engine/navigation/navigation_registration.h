#pragma once
// Adds the navigation components to the scene files' registry.
#include "engine/scene/component_registry.h"

namespace engine {

void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace engine
