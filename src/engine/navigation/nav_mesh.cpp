/*
 * Keeps one current walkable mesh for the program and answers nearest-point, path and ray queries
 * on it. Building or clearing swaps that mesh and raises the generation, so a pointer obtained
 * from Current must not be kept across either. The queries first snap a point to a nearby polygon,
 * because Detour searches from polygon references, and then turn the results back into the game's
 * plane.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/core/frame_profile.h"

#include "engine/navigation/detour_mesh.h"
#include "engine/navigation/recast_build.h"

#include <cfloat>

namespace engine {

namespace {

std::unique_ptr<NavMesh> current;
std::uint32_t generation = 1;

// How far from the walkable area a path's ends may lie and still be drawn in.
constexpr float kPathReach = 2.0f;
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 512;

}  // namespace

NavMesh::NavMesh(const Rect& bounds, std::unique_ptr<DetourMesh> detour) : bounds_(bounds), detour_(std::move(detour)) {}
// Defined here, where DetourMesh is a complete type, because unique_ptr needs that to delete it.
NavMesh::~NavMesh() = default;

NavMesh* NavMesh::Current() { return current.get(); }

void NavMesh::Build(const Rect& bounds, const std::vector<std::vector<glm::vec2>>& barriers) {
    // Made before the old mesh is dropped: if this throws, the current mesh and the generation
    // stay as they were.
    auto detour = BuildDetourMesh(bounds, barriers);
    current.reset(new NavMesh(bounds, std::move(detour)));
    ++generation;
}

void NavMesh::Clear() {
    current.reset();
    ++generation;
}

std::uint32_t NavMesh::Generation() { return generation; }

int NavMesh::PolygonCount() const {
    const dtMeshTile* tile = detour_->Mesh().getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

bool NavMesh::SamplePosition(glm::vec2 p, float maxDistance, glm::vec2& out) const {
    FrameProfile::SectionTimer timing(FrameProfile::Navigation);
    // Written as a negated test so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0)) return false;
    dtPolyRef ref = 0;
    glm::vec2 nearest;
    // The search box holds the circle; the distance check trims its corners.
    if (!detour_->Nearest(p, maxDistance, ref, nearest)) return false;
    if (glm::distance(nearest, p) > maxDistance) return false;
    out = nearest;
    return true;
}

// Works in two stages: findPath yields a corridor of adjoining polygons, and findStraightPath
// pulls a line tight through it to get the corners. On failure the path is left empty.
bool NavMesh::CalculatePath(glm::vec2 from, glm::vec2 to, NavPath& path) const {
    FrameProfile::SectionTimer timing(FrameProfile::Navigation);
    path.Clear();
    dtPolyRef startRef = 0, endRef = 0;
    glm::vec2 start, end;
    if (!detour_->Nearest(from, kPathReach, startRef, start) || !detour_->Nearest(to, kPathReach, endRef, end)) return false;
    dtNavMeshQuery& query = detour_->Query();
    const DetourPoint a = ToDetour(start), b = ToDetour(end);
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus found = query.findPath(startRef, endRef, a.v, b.v, &detour_->Filter(), polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) return false;
    // A partial corridor ends at the reachable point nearest to the goal.
    DetourPoint goal = b;
    const bool reached = polys[polyCount - 1] == endRef;
    if (!reached && dtStatusFailed(query.closestPointOnPoly(polys[polyCount - 1], b.v, goal.v, nullptr))) return false;
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    const dtStatus straight =
        query.findStraightPath(a.v, goal.v, polys, polyCount, corners, nullptr, nullptr, &cornerCount, kMaxCorners);
    if (dtStatusFailed(straight) || cornerCount == 0) return false;
    path.corners.reserve(cornerCount);
    // The corners are packed as x, y, z triples, so corner 2 begins at index 6.
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromDetour(corners + 3 * i));
    // A path that stops short, or has more corners than the buffer holds, still returns true, so
    // callers must look at complete. Even a complete path ends at the snapped end, which may
    // differ from `to`.
    path.complete = reached && !dtStatusDetail(found, DT_PARTIAL_RESULT) && !dtStatusDetail(straight, DT_BUFFER_TOO_SMALL);
    return true;
}

// Returns true when the way is blocked. A start with no walkable ground near it, or a failed
// query, also counts as blocked, with the hit placed at the start.
bool NavMesh::Raycast(glm::vec2 from, glm::vec2 to, NavMeshHit& hit) const {
    FrameProfile::SectionTimer timing(FrameProfile::Navigation);
    hit = {};
    dtPolyRef startRef = 0;
    glm::vec2 start;
    if (!detour_->Nearest(from, kPathReach, startRef, start)) {
        hit.position = from;
        hit.hit = true;
        return true;
    }
    const DetourPoint a = ToDetour(start), b = ToDetour(to);
    float t = 0, normal[3] = {0, 0, 0};
    dtPolyRef visited[kMaxPathPolys];
    int visitedCount = 0;
    if (dtStatusFailed(detour_->Query().raycast(startRef, a.v, b.v, &detour_->Filter(), &t, normal, visited, &visitedCount,
                                                kMaxPathPolys))) {
        hit.position = start;
        hit.hit = true;
        return true;
    }
    // Detour sets t to FLT_MAX when the ray meets no wall; otherwise t is the fraction travelled.
    // From (0, 0) to (10, 0), t = 0.4 gives the position (4, 0) and the distance 4.
    if (t == FLT_MAX) {
        hit.position = to;
        hit.distance = glm::distance(start, to);
        return false;
    }
    hit.position = start + (to - start) * t;
    hit.normal = FromDetour(normal);
    hit.distance = glm::distance(start, hit.position);
    hit.hit = true;
    return true;
}

}  // namespace engine
