#pragma once
// A collider outlined by local points in either winding, convex or not (map
// barriers); it is cut into triangles once per outline.
#include "engine/physics/collider2d.h"

#include <vector>

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<glm::vec2> points;

    // The outline in world coordinates as the transforms stand now, offset included.
    std::vector<glm::vec2> WorldPoints() const;

    void BuildShape(const glm::mat4& toSpace, glm::vec2 scale, WorldShape& out) const override;
    void AppendShapeParameters(std::vector<float>& out) const override;
    bool SameShapeParameters(const std::vector<float>& stored) const override;

private:
    // The convex cut of the last outline seen (indices into points).
    mutable std::vector<glm::vec2> cutPoints_;
    mutable std::vector<std::vector<int>> pieces_;
};

}  // namespace engine
