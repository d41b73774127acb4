#pragma once
// The base of every 2D collider: a shape on its object that follows the whole
// transform chain (parents, rotation, scale, mirroring; a zero scale leaves it
// without a shape but keeps the pairs it has). Colliders form trigger pairs when
// at least one is a trigger; two of one non-zero pairGroup never pair.
#include "engine/core/component.h"
#include "engine/ui/rect.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class PhysicsWorld;
class WorldShape;

class Collider2D : public Component {
public:
    bool isTrigger = true;
    glm::vec2 offset{0, 0};
    // Colliders with the same non-zero group never pair (one fish's colliders).
    int pairGroup = 0;

    // The world rectangle around the shape as the transforms stand now; a
    // collider without a shape gives the point it sits at.
    Rect Bounds() const;
    // False while a zero or flattening scale leaves no area.
    bool HasShape() const;
    bool OverlapPoint(glm::vec2 worldPoint) const;
    // The world point the shape is centred on (its offset, transformed).
    glm::vec2 WorldCenter() const;

    // Builds the shape as seen through a matrix (local space to the target space)
    // and the scale to apply to round shapes. Used by the physics world.
    virtual void BuildShape(const glm::mat4& toSpace, glm::vec2 scale, WorldShape& out) const = 0;
    // Appends every number the shape is made from (offset included), so that the
    // world rebuilds a shape only when these or the transforms change; the check
    // runs for every collider at every query, hence a comparison of its own.
    virtual void AppendShapeParameters(std::vector<float>& out) const;
    virtual bool SameShapeParameters(const std::vector<float>& stored) const;

    bool WantsUpdate() const override { return false; }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<PhysicsWorld> world_;  // the world it joined, which may go first at shutdown
};

}  // namespace engine
