#pragma once
// Turns a rectangle minus barrier polygons into Detour tile data with Recast:
// a flat floor voxelised at a fine cell size, the cells whose centres lie in a
// barrier cut out, and no erosion, so the walkable edge is the barrier's edge.
#include "engine/navigation/detour_mesh.h"
#include "engine/ui/rect.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

struct RecastSettings {
    float cellSize = 0.25f;
    // How far a simplified edge may stray from the voxel outline, in cells: enough
    // to straighten the staircase of a slanted barrier face, so a fish slides along it.
    float edgeErrorCells = 1.3f;
    // Walkable pockets smaller than this many cells are dropped.
    int minRegionCells = 8;
};

// Throws std::runtime_error when the area is empty or Recast fails.
std::unique_ptr<DetourMesh> BuildDetourMesh(const Rect& bounds, const std::vector<std::vector<glm::vec2>>& barriers,
                                            const RecastSettings& settings = {});

}  // namespace engine
