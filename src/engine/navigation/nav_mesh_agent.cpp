#include "engine/navigation/nav_mesh_agent.h"

namespace engine {

void NavMeshAgent::Move(glm::vec2 offset) {}
bool NavMeshAgent::SetDestination(glm::vec2 target) { return false; }
bool NavMeshAgent::SetPath(const NavPath& path) { return false; }
void NavMeshAgent::ResetPath() { path_.Clear(); }
bool NavMeshAgent::Warp(glm::vec2 p) { return false; }
float NavMeshAgent::remainingDistance() const { return 0; }
glm::vec2 NavMeshAgent::steeringTarget() const { return {}; }
glm::vec2 NavMeshAgent::destination() const { return {}; }
void NavMeshAgent::OnCreated() {}
void NavMeshAgent::OnEnabled() {}

}  // namespace engine
