#pragma once
// A collider's shape in one space (the world, or a rigid body's frame): convex
// pieces and circles as Box2D shapes, with the rectangle around them. Degenerate
// pieces (zero scale, flattened, not finite) are left out, never handed to Box2D.
#include "engine/ui/rect.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <glm/glm.hpp>

#include <vector>

namespace engine {

class WorldShape {
public:
    void Clear();
    void AddCircle(glm::vec2 centre, float radius);
    // A convex outline of up to eight points, in either winding.
    void AddConvex(const glm::vec2* points, int count);

    bool Empty() const { return circles_.empty() && polygons_.empty(); }
    // Valid when not empty.
    const Rect& Bounds() const { return bounds_; }
    // Exact: true when any piece touches any piece of the other.
    bool Overlaps(const WorldShape& other) const;
    bool Contains(glm::vec2 point) const;

    const std::vector<b2CircleShape>& Circles() const { return circles_; }
    const std::vector<b2PolygonShape>& Polygons() const { return polygons_; }
    bool operator==(const WorldShape& other) const;

private:
    void Grow(glm::vec2 min, glm::vec2 max);

    std::vector<b2CircleShape> circles_;
    std::vector<b2PolygonShape> polygons_;
    Rect bounds_;
};

}  // namespace engine
