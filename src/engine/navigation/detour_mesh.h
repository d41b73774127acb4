#pragma once
// The Detour side of the walkable area: the mesh, its query object and the one
// adapter between the game's plane (x, y) and Detour's space (x, 0, y).
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <glm/glm.hpp>

namespace engine {

struct DetourPoint {
    float v[3];
};

inline DetourPoint ToDetour(glm::vec2 p) { return {{p.x, 0.0f, p.y}}; }
inline glm::vec2 FromDetour(const float* v) { return {v[0], v[2]}; }

class DetourMesh {
public:
    // Takes the tile data made by the Recast build (dtAlloc'd) and owns it.
    DetourMesh(unsigned char* data, int size);
    ~DetourMesh();
    DetourMesh(const DetourMesh&) = delete;
    DetourMesh& operator=(const DetourMesh&) = delete;

    const dtNavMesh& Mesh() const { return *mesh_; }
    dtNavMeshQuery& Query() const { return *query_; }
    const dtQueryFilter& Filter() const { return filter_; }

    // The polygon and point nearest to p within a square of half-side reach.
    bool Nearest(glm::vec2 p, float reach, dtPolyRef& ref, glm::vec2& nearest) const;

private:
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
};

}  // namespace engine
