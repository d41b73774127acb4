#pragma once
// Point, segment and polygon tests in the plane. The arena uses isInside to keep the
// whole-number points of its grid that lie outside its barrier polygons; the
// x-z plane helpers at the end serve 3-D paths laid on the floor.
#include <glm/glm.hpp>

#include <span>

class PolygonUtils {
public:
    // Far enough to the right of any arena point.
    static constexpr float INF = 10000;

    // 0: collinear, 1: clockwise, 2: counter-clockwise.
    static int orientation(glm::vec2 p, glm::vec2 q, glm::vec2 r);
    // Whether q lies within the bounding box of p and r, bounds included.
    static bool onSegment(glm::vec2 p, glm::vec2 q, glm::vec2 r);
    static bool doIntersect(glm::vec2 p1, glm::vec2 q1, glm::vec2 p2, glm::vec2 q2);
    // Inside, or on the boundary, of the polygon of the first n vertices.
    static bool isInside(std::span<const glm::vec2> polygon, int n, glm::vec2 p);

    // In the x-z plane (y ignored).
    static bool IsParallel(glm::vec3 v1, glm::vec3 v2);
    static bool IsOrthogonal(glm::vec3 v1, glm::vec3 v2);
    // Whether c lies on the segment from a to b.
    static bool IsBetween(glm::vec3 a, glm::vec3 b, glm::vec3 c);
    // The crossing of two lines given by a point and a direction; false when parallel.
    static bool LineLineIntersection(glm::vec3& intersection, glm::vec3 linePoint1, glm::vec3 lineVec1,
                                     glm::vec3 linePoint2, glm::vec3 lineVec2);
    // Whether the segments cross at a point inside both (touching ends do not count).
    static bool IsIntersecting(glm::vec3 l1Start, glm::vec3 l1End, glm::vec3 l2Start, glm::vec3 l2End);
};
