#pragma once
// The walkable area of the current map: its bounds minus its barrier polygons,
// built once per map and answering point, path and ray queries at once. Points
// are world units in the XY plane.
#include "engine/navigation/nav_mesh_hit.h"
#include "engine/navigation/nav_path.h"
#include "engine/ui/rect.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class DetourMesh;

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The area agents walk on; null until a map builds one.
    static NavMesh* Current();
    // Replaces the current area with the bounds minus the barriers (world
    // coordinates, any winding, convex or not). Throws when it cannot be built.
    static void Build(const Rect& bounds, const std::vector<std::vector<glm::vec2>>& barriers);
    static void Clear();
    // Changes each time the current area is built or cleared, so holders of
    // polygon references know to look them up again.
    static std::uint32_t Generation();

    // The walkable point nearest to p, when one lies within maxDistance.
    bool SamplePosition(glm::vec2 p, float maxDistance, glm::vec2& out) const;
    // A path from the walkable point nearest 'from' towards 'to'. False when an
    // end is far from the walkable area; an incomplete path stops short of 'to'.
    bool CalculatePath(glm::vec2 from, glm::vec2 to, NavPath& path) const;
    // Casts a straight walk from 'from' towards 'to'; true when an edge stops it,
    // with the point reached and the edge's normal in the hit.
    bool Raycast(glm::vec2 from, glm::vec2 to, NavMeshHit& hit) const;

    // The bounds it was built from and its polygon count (for tools and tests).
    const Rect& Bounds() const { return bounds_; }
    int PolygonCount() const;

    // The Detour side, for the agents.
    DetourMesh& Detour() const { return *detour_; }

private:
    NavMesh(const Rect& bounds, std::unique_ptr<DetourMesh> detour);

    Rect bounds_;
    std::unique_ptr<DetourMesh> detour_;
};

}  // namespace engine
