#include "engine/navigation/detour_mesh.h"

#include <recastnavigation/DetourAlloc.h>

#include <stdexcept>

namespace engine {

namespace {
// Enough search nodes for a path across a whole arena's polygons.
constexpr int kQueryNodes = 16384;
}  // namespace

DetourMesh::DetourMesh(unsigned char* data, int size) {
    mesh_ = dtAllocNavMesh();
    if (!mesh_ || dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        // A tile that was never added is still ours to free.
        dtFreeNavMesh(mesh_);
        dtFree(data);
        throw std::runtime_error("navigation mesh could not be made");
    }
    query_ = dtAllocNavMeshQuery();
    if (!query_ || dtStatusFailed(query_->init(mesh_, kQueryNodes))) {
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
        throw std::runtime_error("navigation query could not be made");
    }
}

DetourMesh::~DetourMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

bool DetourMesh::Nearest(glm::vec2 p, float reach, dtPolyRef& ref, glm::vec2& nearest) const {
    const DetourPoint centre = ToDetour(p);
    const float extents[3] = {reach, 2.0f, reach};
    float point[3];
    ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(centre.v, extents, &filter_, &ref, point)) || ref == 0) return false;
    nearest = FromDetour(point);
    return true;
}

}  // namespace engine
