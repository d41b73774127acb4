/*
 * Builds collision shapes out of circles and convex polygons and answers overlap and point queries
 * on them through Box2D. The Add methods filter out unusable pieces and widen the bounds, which
 * Overlaps uses to reject distant shapes before testing piece by piece. All coordinates are
 * already in one shared space, so every Box2D call gets the identity transform.
 */
#include "engine/physics/world_shape.h"

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Pieces smaller than this carry no area Box2D could work with.
constexpr float kMinArea = 1e-6f;
// A squared distance: points within 1e-6 units of each other count as one.
constexpr float kWeldDistanceSquared = 1e-12f;

bool Finite(glm::vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

const b2Transform& Identity() {
    static const b2Transform identity = [] {
        // Box2D's default constructor leaves a transform unset, so SetIdentity is needed.
        b2Transform t;
        t.SetIdentity();
        return t;
    }();
    return identity;
}

}  // namespace

void WorldShape::Clear() {
    circles_.clear();
    polygons_.clear();
    bounds_ = {};
}

// Must run before the new piece is stored: Empty() tells whether the bounds start afresh or widen.
void WorldShape::Grow(glm::vec2 min, glm::vec2 max) {
    if (Empty()) {
        bounds_ = {min, max};
        return;
    }
    bounds_.min = glm::min(bounds_.min, min);
    bounds_.max = glm::max(bounds_.max, max);
}

void WorldShape::AddCircle(glm::vec2 centre, float radius) {
    // Written as a negated comparison so that a NaN radius is refused too.
    if (!(radius > 0) || !std::isfinite(radius) || !Finite(centre)) return;
    Grow(centre - glm::vec2(radius), centre + glm::vec2(radius));
    b2CircleShape c;
    c.m_p.Set(centre.x, centre.y);
    c.m_radius = radius;
    circles_.push_back(c);
}

void WorldShape::AddConvex(const glm::vec2* points, int count) {
    glm::vec2 v[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count && n < b2_maxPolygonVertices; ++i) {
        if (!Finite(points[i])) return;
        // The first point has no predecessor, so it gets a made-up distance that passes the test.
        glm::vec2 d = n > 0 ? points[i] - v[n - 1] : glm::vec2(1);
        if (glm::dot(d, d) > kWeldDistanceSquared) v[n++] = points[i];
    }
    while (n > 1 && glm::dot(v[n - 1] - v[0], v[n - 1] - v[0]) <= kWeldDistanceSquared) --n;
    if (n < 3) return;
    // The sign gives the winding. The unit square (0,0), (1,0), (1,1), (0,1) sums to 0 + 1 + 1 + 0
    // = 2, so its area is 1 and it runs counter-clockwise.
    float twiceArea = 0;
    for (int i = 0; i < n; ++i) twiceArea += Cross(v[i], v[(i + 1) % n]);
    if (std::abs(twiceArea) * 0.5f < kMinArea) return;
    // Mirroring turns the winding; Box2D wants counter-clockwise.
    if (twiceArea < 0) std::reverse(v, v + n);

    b2PolygonShape p;
    p.m_count = n;
    glm::vec2 lo = v[0], hi = v[0];
    glm::vec2 centroid(0);
    float area = 0;
    for (int i = 0; i < n; ++i) {
        glm::vec2 a = v[i], b = v[(i + 1) % n];
        p.m_vertices[i].Set(a.x, a.y);
        glm::vec2 e = b - a;
        // Points outward for a counter-clockwise outline: the bottom edge (1,0) gives (0,-1).
        // Welding has removed edges too short to normalize.
        glm::vec2 normal = glm::normalize(glm::vec2(e.y, -e.x));
        p.m_normals[i].Set(normal.x, normal.y);
        // Each edge forms a triangle with v[0], and its centroid is weighted by twice its area.
        // The factor two is in both sums and cancels in the division: the unit square gives (1,1)
        // / 2 = (0.5,0.5).
        float cross = Cross(a - v[0], b - v[0]);
        area += cross;
        centroid += cross * (v[0] + a + b) / 3.0f;
        lo = glm::min(lo, a);
        hi = glm::max(hi, a);
    }
    centroid /= area;
    p.m_centroid.Set(centroid.x, centroid.y);
    // Exact outlines for overlap tests; rigid bodies put Box2D's skin back.
    p.m_radius = 0;
    Grow(lo, hi);
    polygons_.push_back(p);
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    if (Empty() || other.Empty()) return false;
    const Rect& a = bounds_;
    const Rect& b = other.bounds_;
    // Strict comparisons let rectangles that just touch go on to the exact test.
    if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y) return false;
    auto test = [](const b2Shape& x, const b2Shape& y) { return b2TestOverlap(&x, 0, &y, 0, Identity(), Identity()); };
    for (auto& x : circles_) {
        for (auto& y : other.circles_)
            if (test(x, y)) return true;
        for (auto& y : other.polygons_)
            if (test(x, y)) return true;
    }
    for (auto& x : polygons_) {
        for (auto& y : other.circles_)
            if (test(x, y)) return true;
        for (auto& y : other.polygons_)
            if (test(x, y)) return true;
    }
    return false;
}

bool WorldShape::Contains(glm::vec2 point) const {
    b2Vec2 p(point.x, point.y);
    for (auto& c : circles_)
        if (c.TestPoint(Identity(), p)) return true;
    for (auto& poly : polygons_)
        if (poly.TestPoint(Identity(), p)) return true;
    return false;
}

// Pieces are compared in the order they were added, and exactly, without tolerance. Bounds,
// normals and centroids follow from the compared values, so they need no check.
bool WorldShape::operator==(const WorldShape& other) const {
    if (circles_.size() != other.circles_.size() || polygons_.size() != other.polygons_.size()) return false;
    for (std::size_t i = 0; i < circles_.size(); ++i)
        if (circles_[i].m_p != other.circles_[i].m_p || circles_[i].m_radius != other.circles_[i].m_radius) return false;
    for (std::size_t i = 0; i < polygons_.size(); ++i) {
        const auto& a = polygons_[i];
        const auto& b = other.polygons_[i];
        if (a.m_count != b.m_count) return false;
        for (int k = 0; k < a.m_count; ++k)
            if (a.m_vertices[k] != b.m_vertices[k]) return false;
    }
    return true;
}

}  // namespace engine
