#pragma once
// A rectangular collider of a local size, centred on its offset; rotation, shear
// from parents and mirroring carry over to its corners.
#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size{1, 1};

    void BuildShape(const glm::mat4& toSpace, glm::vec2 scale, WorldShape& out) const override;
    void AppendShapeParameters(std::vector<float>& out) const override;
    bool SameShapeParameters(const std::vector<float>& stored) const override;
};

}  // namespace engine
