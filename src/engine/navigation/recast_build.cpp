/*
 * Runs the Recast stages in a fixed order: a flat floor is voxelised, the cells under barriers are
 * marked unwalkable, and regions, contours and polygons are derived from what remains, which
 * Detour then packs into tile data. World y travels on Recast's z axis, because Recast takes y as
 * up. A failing stage throws, and the owners release the intermediate results on that way out too.
 */
#include "engine/navigation/recast_build.h"

#include "engine/core/log.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// The floor lies at height 0; the field spans a little above and below it.
constexpr float kCellHeight = 0.2f;
constexpr float kFloorBelow = 1.0f;
constexpr float kFloorAbove = 1.0f;
constexpr int kWalkableHeight = 3;  // cells; Recast's smallest sensible value
constexpr int kWalkableClimb = 1;
// Detour's own limit, DT_VERTS_PER_POLYGON; dtCreateNavMeshData refuses a larger number.
constexpr int kVertsPerPoly = 6;
constexpr unsigned short kWalkFlag = 1;

class RecastLog : public rcContext {
public:
    RecastLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR) Log::Error("navigation build: {}", msg);
        else if (category == RC_LOG_WARNING) Log::Warn("navigation build: {}", msg);
    }
};

// Frees p at scope end, null included, which Recast's free functions accept. Keep one owner per
// pointer, since a copy would free it a second time.
template <class T, void (*Free)(T*)> struct RecastOwner {
    T* p;
    ~RecastOwner() { Free(p); }
    T* operator->() const { return p; }
    T& operator*() const { return *p; }
};

// Even-odd rule, so the polygon may wind either way and need not be convex.
bool Inside(const std::vector<glm::vec2>& poly, glm::vec2 p) {
    bool in = false;
    // Counts the edges crossed by a ray from p towards +x. In a square from 0 to 2 with p at (1,
    // 1), the sides at x = 0 and x = 2 both span p.y, but only the second lies to the right, so
    // one flip gives inside. Comparing both ends with the same strict test counts a shared vertex
    // once and skips level edges, which would divide by zero.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

void CutBarrier(rcCompactHeightfield& chf, const std::vector<glm::vec2>& poly) {
    if (poly.size() < 3) return;
    glm::vec2 lo = poly[0], hi = poly[0];
    for (auto p : poly) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The barrier's bounding box in cells, clamped to the grid. With bmin 0 and a cell of 0.25,
    // lo.x = 1.1 gives 4.4 and so column 4. A barrier wholly outside yields a start beyond its
    // end, and the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - chf.bmin[0]) / chf.cs)));
    const int x1 = std::min(chf.width - 1, static_cast<int>(std::floor((hi.x - chf.bmin[0]) / chf.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo.y - chf.bmin[2]) / chf.cs)));
    const int z1 = std::min(chf.height - 1, static_cast<int>(std::floor((hi.y - chf.bmin[2]) / chf.cs)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 centre{chf.bmin[0] + (x + 0.5f) * chf.cs, chf.bmin[2] + (z + 0.5f) * chf.cs};
            if (!Inside(poly, centre)) continue;
            // Areas are stored per span, not per column: the cell gives the first span's index and
            // how many follow.
            const rcCompactCell& cell = chf.cells[x + z * chf.width];
            for (unsigned i = cell.index, n = cell.index + cell.count; i < n; ++i) chf.areas[i] = RC_NULL_AREA;
        }
    }
}

void Check(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("navigation build failed at ") + step);
}

}  // namespace

std::unique_ptr<DetourMesh> BuildDetourMesh(const Rect& bounds, const std::vector<std::vector<glm::vec2>>& barriers,
                                            const RecastSettings& settings) {
    const glm::vec2 size = bounds.Size();
    // Written as a negated test so that NaN sizes are refused along with zero and negative ones.
    if (!(size.x > 0 && size.y > 0)) throw std::runtime_error("navigation bounds are empty");
    RecastLog ctx;
    const float cs = settings.cellSize;
    const float bmin[3] = {bounds.min.x, -kFloorBelow, bounds.min.y};
    const float bmax[3] = {bounds.max.x, kFloorAbove, bounds.max.y};
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &height);
    // The polygon mesh stores vertices as 16-bit cell coordinates, so both sides must fit; at 0.25
    // units a cell that is about 16384 units.
    if (width >= 0xffff || height >= 0xffff) throw std::runtime_error("navigation bounds are too large for the cell size");

    RecastOwner<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    Check(solid.p && rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, cs, kCellHeight), "heightfield");
    // The floor: two upward-facing triangles over the bounds.
    const float verts[] = {bmin[0], 0, bmin[2], bmin[0], 0, bmax[2], bmax[0], 0, bmax[2], bmax[0], 0, bmin[2]};
    const int tris[] = {0, 1, 2, 0, 2, 3};
    const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    Check(rcRasterizeTriangles(&ctx, verts, 4, tris, areas, 2, *solid, kWalkableClimb), "rasterise");

    RecastOwner<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
    Check(chf.p && rcBuildCompactHeightfield(&ctx, kWalkableHeight, kWalkableClimb, *solid, *chf), "compact");
    // Has to come before the distance field: that and the stages after it work from the areas as
    // marked here.
    for (auto& barrier : barriers) CutBarrier(*chf, barrier);

    Check(rcBuildDistanceField(&ctx, *chf), "distance field");
    // No border, as this is a single tile. Regions under 400 cells are merged into a neighbour
    // where possible, which is 25 square units at the default cell size.
    Check(rcBuildRegions(&ctx, *chf, 0, settings.minRegionCells, 400), "regions");
    RecastOwner<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
    // The default error of 1.3 cells is 0.325 units at a cell size of 0.25. The 0 turns off the
    // splitting of long edges.
    Check(contours.p && rcBuildContours(&ctx, *chf, settings.edgeErrorCells, 0, *contours), "contours");
    RecastOwner<rcPolyMesh, rcFreePolyMesh> poly{rcAllocPolyMesh()};
    Check(poly.p && rcBuildPolyMesh(&ctx, *contours, kVertsPerPoly, *poly), "polygons");
    if (poly->npolys == 0) throw std::runtime_error("navigation area has no walkable part");
    // Detour's query filter passes a polygon only when it shares a flag bit with the filter, so
    // one left at 0 could never be walked on.
    for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = kWalkFlag;

    // Zeroed first, so the detail mesh and off-mesh links that are not set below count as absent.
    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    // Detour wants world units where the constants count cells: 3 cells of 0.2 make 0.6, and the
    // climb of 1 cell makes 0.2.
    params.walkableHeight = kWalkableHeight * kCellHeight;
    params.walkableRadius = 0;
    params.walkableClimb = kWalkableClimb * kCellHeight;
    params.cs = cs;
    params.ch = kCellHeight;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    Check(dtCreateNavMeshData(&params, &data, &dataSize), "tile data");
    return std::make_unique<DetourMesh>(data, dataSize);
}

}  // namespace engine
