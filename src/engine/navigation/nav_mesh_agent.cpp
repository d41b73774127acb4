#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"
#include "engine/core/object.h"
#include "engine/navigation/detour_mesh.h"
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Long moves are cut into steps so each surface walk visits few polygons.
constexpr float kSlideStep = 0.5f;
constexpr int kMaxVisited = 32;
// A position read back within this of where the agent put it is still on that polygon.
constexpr float kSamePlace = 1e-3f;
// A corner counts as reached within this, even with a zero radius.
constexpr float kCornerEpsilon = 1e-4f;
// It comes to rest this much inside its stopping distance, so arrival checks of
// "at most the stopping distance" hold whatever the rounding.
constexpr float kBrakeMargin = 1e-3f;

}  // namespace

void NavMeshAgent::OnCreated() {
    Ref<NavMeshAgent> self(this);
    GetEngine().AddSystem(Phase::Animation, this, [self] {
        NavMeshAgent* agent = self.Get();
        if (agent && agent->IsActiveAndEnabled()) agent->Advance(static_cast<float>(agent->GetEngine().Time().deltaTime));
    });
}

void NavMeshAgent::OnEnabled() {
    // Whatever moved the object meanwhile (a tween, a spawn) is where it starts from.
    placedValid_ = false;
    velocity_ = {0, 0};
}

glm::vec2 NavMeshAgent::Position() const { return glm::vec2(GetObject().WorldPosition()); }

void NavMeshAgent::Place(glm::vec2 p) {
    Object& object = GetObject();
    const glm::vec3 world = object.WorldPosition();
    object.SetWorldPosition({p.x, p.y, world.z});
    placed_ = p;
}

bool NavMeshAgent::Locate(glm::vec2 p, glm::vec2& onMesh) {
    const NavMesh* mesh = NavMesh::Current();
    if (!mesh) return false;
    if (placedValid_ && generation_ == NavMesh::Generation() && glm::distance(p, placed_) <= kSamePlace) {
        onMesh = p;
        return true;
    }
    // Off the area (spawned or tweened outside): the nearest walkable point, looking wider each time.
    const glm::vec2 size = mesh->Bounds().Size();
    const float widest = std::max(size.x, size.y) + glm::length(p - mesh->Bounds().Center());
    for (float reach : {1.0f, 8.0f, widest}) {
        dtPolyRef ref = 0;
        if (mesh->Detour().Nearest(p, reach, ref, onMesh)) {
            polygon_ = ref;
            generation_ = NavMesh::Generation();
            placedValid_ = true;
            return true;
        }
    }
    placedValid_ = false;
    return false;
}

glm::vec2 NavMeshAgent::Slide(glm::vec2 from, glm::vec2 target) {
    const NavMesh* mesh = NavMesh::Current();
    if (!mesh) return target;  // no area: nothing confines the object
    glm::vec2 at;
    if (!Locate(from, at)) return from;
    const DetourMesh& detour = mesh->Detour();
    const float total = glm::distance(from, target);
    const int steps = std::max(1, static_cast<int>(std::ceil(total / kSlideStep)));
    dtPolyRef visited[kMaxVisited];
    // The move goes in equal pieces, each from where the last one ended: a piece
    // that meets an edge keeps its share along the edge, and no piece reaches far
    // enough for the surface walk to come out round the end of a barrier.
    const glm::vec2 piece = (target - from) / float(steps);
    for (int i = 0; i < steps; ++i) {
        const glm::vec2 aim = at + piece;
        const DetourPoint start = ToDetour(at), end = ToDetour(aim);
        float result[3];
        int visitedCount = 0;
        if (dtStatusFailed(detour.Query().moveAlongSurface(static_cast<dtPolyRef>(polygon_), start.v, end.v,
                                                           &detour.Filter(), result, visited, &visitedCount, kMaxVisited)))
            break;
        if (visitedCount > 0) polygon_ = visited[visitedCount - 1];
        at = FromDetour(result);
    }
    placed_ = at;
    return at;
}

void NavMeshAgent::Move(glm::vec2 offset) {
    FrameProfile::SectionTimer timing(FrameProfile::Navigation);
    if (!IsActiveAndEnabled()) return;
    const glm::vec2 from = Position();
    Place(Slide(from, from + offset));
}

bool NavMeshAgent::SetDestination(glm::vec2 target) {
    if (!IsActiveAndEnabled()) return false;
    const NavMesh* mesh = NavMesh::Current();
    NavPath found;
    if (!mesh || !mesh->CalculatePath(Position(), target, found)) return false;
    return SetPath(found);
}

bool NavMeshAgent::SetPath(const NavPath& path) {
    if (path.corners.empty()) {
        ResetPath();
        return false;
    }
    if (path == path_) return true;  // the same path again: keep walking it from where we are
    path_ = path;
    next_ = 0;
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.Clear();
    next_ = 0;
    velocity_ = {0, 0};
}

bool NavMeshAgent::Warp(glm::vec2 p) {
    FrameProfile::SectionTimer timing(FrameProfile::Navigation);
    if (!IsActiveAndEnabled()) return false;
    glm::vec2 at = p;
    if (NavMesh::Current()) {
        placedValid_ = false;
        if (!Locate(p, at)) return false;
    }
    Place(at);
    ResetPath();
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (next_ >= path_.corners.size()) return 0;
    float sum = glm::distance(Position(), path_.corners[next_]);
    for (std::size_t i = next_ + 1; i < path_.corners.size(); ++i) sum += glm::distance(path_.corners[i - 1], path_.corners[i]);
    return sum;
}

glm::vec2 NavMeshAgent::steeringTarget() const {
    if (path_.corners.empty()) return Position();
    return path_.corners[std::min(next_, path_.corners.size() - 1)];
}

glm::vec2 NavMeshAgent::destination() const { return path_.corners.empty() ? Position() : path_.corners.back(); }

void NavMeshAgent::SkipFirstCorner(glm::vec2 at) {
    // A path's first corner is where it was asked from, normally the agent itself.
    // Once the agent has left that spot (a Move while stopped) and sees the next
    // corner, walking back to it would turn the fish round for nothing.
    if (next_ != 0 || path_.corners.size() < 2) return;
    if (glm::distance(at, path_.corners[0]) <= std::max(radius, kCornerEpsilon)) {
        next_ = 1;
        return;
    }
    NavMeshHit hit;
    const NavMesh* mesh = NavMesh::Current();
    if (!mesh || !mesh->Raycast(at, path_.corners[1], hit)) next_ = 1;
}

void NavMeshAgent::Advance(float dt) {
    FrameProfile::SectionTimer timing(FrameProfile::Navigation);
    velocity_ = {0, 0};
    if (isStopped || dt <= 0 || next_ >= path_.corners.size()) return;
    if (remainingDistance() <= stoppingDistance) return;
    const glm::vec2 start = Position();
    SkipFirstCorner(start);
    // Brakes so that it comes to rest at the stopping distance from the end.
    float budget = std::min(speed * dt, remainingDistance() - stoppingDistance + kBrakeMargin);
    if (!(budget > 0)) return;
    glm::vec2 at = start;
    while (budget > 0 && next_ < path_.corners.size()) {
        const glm::vec2 corner = path_.corners[next_];
        const float gap = glm::distance(at, corner);
        if (gap > budget) {
            at = Slide(at, at + (corner - at) * (budget / gap));
            break;
        }
        const glm::vec2 reached = Slide(at, corner);
        budget -= glm::distance(at, reached);
        at = reached;
        // Within the radius counts as passed, so an edge that keeps it off the exact corner cannot hold it.
        if (glm::distance(at, corner) > std::max(radius, kCornerEpsilon)) break;
        ++next_;
    }
    Place(at);
    velocity_ = (at - start) / dt;
}

}  // namespace engine
