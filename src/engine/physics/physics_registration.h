#pragma once
// Adds the colliders and the rigid body to the scene files' registry.
#include "engine/scene/component_registry.h"

namespace engine {

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
