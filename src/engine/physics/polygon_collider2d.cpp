/*
 * Turns a local outline into convex pieces for the overlap world and for rigid bodies. The cut is
 * cached and redone only when the points differ, while the mapping runs at every build.
 * AppendShapeParameters and SameShapeParameters share one number layout, which must change in both
 * together.
 */
#include "engine/physics/polygon_collider2d.h"

#include "engine/core/object.h"
#include "engine/physics/convex_pieces.h"
#include "engine/physics/world_shape.h"

namespace engine {

std::vector<glm::vec2> PolygonCollider2D::WorldPoints() const {
    glm::mat4 m = GetObject().WorldMatrix();
    std::vector<glm::vec2> out;
    out.reserve(points.size());
    for (glm::vec2 p : points) out.emplace_back(m * glm::vec4(p + offset, 0, 1));
    return out;
}

// scale goes unused because toSpace already carries it. The offset is added after the cut, so
// changing it needs no new one.
void PolygonCollider2D::BuildShape(const glm::mat4& toSpace, glm::vec2 scale, WorldShape& out) const {
    // An affine map keeps a cut valid (mirroring only turns its winding), so the
    // outline is cut once and each piece is mapped.
    if (points != cutPoints_) {
        cutPoints_ = points;
        pieces_ = ConvexPieces(points);
    }
    std::vector<glm::vec2> mapped(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) mapped[i] = glm::vec2(toSpace * glm::vec4(points[i] + offset, 0, 1));
    // Eight is Box2D's limit of vertices for a polygon.
    glm::vec2 piece[8];
    for (auto& indices : pieces_) {
        int n = 0;
        for (int i : indices) piece[n++] = mapped[i];
        out.AddConvex(piece, n);
    }
}

void PolygonCollider2D::AppendShapeParameters(std::vector<float>& out) const {
    Collider2D::AppendShapeParameters(out);
    out.push_back(static_cast<float>(points.size()));
    for (glm::vec2 p : points) {
        out.push_back(p.x);
        out.push_back(p.y);
    }
}

bool PolygonCollider2D::SameShapeParameters(const std::vector<float>& s) const {
    // The layout is offset x, offset y, point count, then the points, so a triangle stores 3 + 6 =
    // 9 numbers. The size check already settles the count.
    if (s.size() != 3 + 2 * points.size() || s[0] != offset.x || s[1] != offset.y) return false;
    const float* p = s.data() + 3;
    for (glm::vec2 v : points) {
        if (p[0] != v.x || p[1] != v.y) return false;
        p += 2;
    }
    return true;
}

}  // namespace engine
