#include "engine/navigation/navigation_registration.h"

#include "engine/navigation/nav_mesh_agent.h"

namespace engine {

void RegisterNavigationComponents(ComponentRegistry& registry) { registry.Register<NavMeshAgent>("NavMeshAgent"); }

}  // namespace engine
