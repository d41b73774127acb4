/*
 * Answers point, segment and line questions for two kinds of input. The 2-D functions compare
 * cross products in double with exactly 0, and isInside and doIntersect build on those tests. The
 * x-z functions work in float through CrossXZ and allow small tolerances instead.
 */
#include "framework/utils/polygon_utils.h"

#include <algorithm>
#include <cmath>

namespace {

// Cross product in double: exact for the whole-number points of the arena grid.
double Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// A zero cross product puts p on the endless line through a and b; the box test then limits it to
// the segment.
bool OnEdge(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return Cross(a, b, p) == 0 && PolygonUtils::onSegment(a, p, b); }

float CrossXZ(glm::vec3 a, glm::vec3 b) { return a.x * b.z - a.z * b.x; }

}  // namespace

int PolygonUtils::orientation(glm::vec2 p, glm::vec2 q, glm::vec2 r) {
    double v = (static_cast<double>(q.y) - p.y) * (static_cast<double>(r.x) - q.x) -
               (static_cast<double>(q.x) - p.x) * (static_cast<double>(r.y) - q.y);
    if (v == 0) return 0;
    // For (0,0), (1,0), (1,1) v is 0 * 0 - 1 * 1 = -1, so the left turn gives 2.
    return v > 0 ? 1 : 2;
}

bool PolygonUtils::onSegment(glm::vec2 p, glm::vec2 q, glm::vec2 r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

bool PolygonUtils::doIntersect(glm::vec2 p1, glm::vec2 q1, glm::vec2 p2, glm::vec2 q2) {
    int o1 = orientation(p1, q1, p2), o2 = orientation(p1, q1, q2);
    int o3 = orientation(p2, q2, p1), o4 = orientation(p2, q2, q1);
    if (o1 != o2 && o3 != o4) return true;
    // Segments on one line have four zero orientations and fail the test above. The box tests
    // settle them: (0,0)-(2,0) and (1,0)-(3,0) meet because (1,0) lies within the first.
    return (o1 == 0 && onSegment(p1, p2, q1)) || (o2 == 0 && onSegment(p1, q2, q1)) ||
           (o3 == 0 && onSegment(p2, p1, q2)) || (o4 == 0 && onSegment(p2, q1, q2));
}

bool PolygonUtils::isInside(std::span<const glm::vec2> polygon, int n, glm::vec2 p) {
    // Capping n at the span's size prevents reading past its end; a negative n fails the next
    // test.
    n = std::min<int>(n, static_cast<int>(polygon.size()));
    if (n < 3) return false;
    // A half-open crossing count (an edge counts when it spans p.y, its lower end
    // included and its upper end not), so a ray through a vertex counts it once;
    // points on the boundary are inside.
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        glm::vec2 a = polygon[i], b = polygon[(i + 1) % n];
        if (OnEdge(a, b, p)) return true;
        if ((a.y > p.y) != (b.y > p.y)) {
            // The ends lie on different sides of p.y, so the divisor cannot be 0.
            double t = (static_cast<double>(p.y) - a.y) / (static_cast<double>(b.y) - a.y);
            double x = a.x + t * (static_cast<double>(b.x) - a.x);
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

bool PolygonUtils::IsParallel(glm::vec3 v1, glm::vec3 v2) {
    glm::vec2 a(v1.x, v1.z), b(v2.x, v2.z);
    float la = glm::length(a), lb = glm::length(b);
    if (la == 0 || lb == 0) return false;
    // Dividing by both lengths leaves the sine of the angle, so the tolerance doesn't depend on
    // how long the vectors are.
    return std::abs(CrossXZ(v1, v2)) / (la * lb) < 0.00001f;
}

bool PolygonUtils::IsOrthogonal(glm::vec3 v1, glm::vec3 v2) {
    return std::abs(v1.x * v2.x + v1.z * v2.z) < 0.000001f;
}

bool PolygonUtils::IsBetween(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 ab = b - a, ac = c - a;
    if (std::abs(CrossXZ(ab, ac)) > 0.00001f) return false;
    float dot = ab.x * ac.x + ab.z * ac.z;
    // The bounds compare against the squared length, avoiding a division, and include both ends.
    // With ab = (4,0,0) and ac = (3,0,0), 12 lies between 0 and 16.
    return dot >= 0 && dot <= ab.x * ab.x + ab.z * ab.z;
}

bool PolygonUtils::LineLineIntersection(glm::vec3& intersection, glm::vec3 linePoint1, glm::vec3 lineVec1,
                                        glm::vec3 linePoint2, glm::vec3 lineVec2) {
    float denominator = CrossXZ(lineVec1, lineVec2);
    if (std::abs(denominator) < 0.000001f) {
        intersection = glm::vec3(0);
        return false;
    }
    float s = CrossXZ(linePoint2 - linePoint1, lineVec2) / denominator;
    // s applies to all three axes, so the height comes from the first line alone.
    intersection = linePoint1 + lineVec1 * s;
    return true;
}

bool PolygonUtils::IsIntersecting(glm::vec3 l1Start, glm::vec3 l1End, glm::vec3 l2Start, glm::vec3 l2End) {
    glm::vec3 d1 = l1End - l1Start, d2 = l2End - l2Start;
    float denominator = CrossXZ(d1, d2);
    if (std::abs(denominator) < 0.00001f) return false;
    glm::vec3 between = l2Start - l1Start;
    float u = CrossXZ(between, d2) / denominator;
    float v = CrossXZ(between, d1) / denominator;
    return u > 0 && u < 1 && v > 0 && v < 1;
}
