#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/detour_mesh.h"

namespace engine {

namespace {
std::unique_ptr<NavMesh> current;
std::uint32_t generation = 1;
}  // namespace

NavMesh::NavMesh(const Rect& bounds, std::unique_ptr<DetourMesh> detour) : bounds_(bounds), detour_(std::move(detour)) {}
NavMesh::~NavMesh() = default;

NavMesh* NavMesh::Current() { return current.get(); }
void NavMesh::Build(const Rect& bounds, const std::vector<std::vector<glm::vec2>>& barriers) { ++generation; }
void NavMesh::Clear() {
    current.reset();
    ++generation;
}
std::uint32_t NavMesh::Generation() { return generation; }

bool NavMesh::SamplePosition(glm::vec2 p, float maxDistance, glm::vec2& out) const { return false; }
bool NavMesh::CalculatePath(glm::vec2 from, glm::vec2 to, NavPath& path) const { return false; }
bool NavMesh::Raycast(glm::vec2 from, glm::vec2 to, NavMeshHit& hit) const { return false; }
int NavMesh::PolygonCount() const { return 0; }

}  // namespace engine
