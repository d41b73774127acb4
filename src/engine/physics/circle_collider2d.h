#pragma once
// A round collider; its radius grows with the larger absolute x or y scale.
#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    void BuildShape(const glm::mat4& toSpace, glm::vec2 scale, WorldShape& out) const override;
    void AppendShapeParameters(std::vector<float>& out) const override;
    bool SameShapeParameters(const std::vector<float>& stored) const override;
};

}  // namespace engine
