/*
 * Answers a collider's own shape questions from a shape built afresh on each call, so they reflect
 * the current transforms without waiting for the physics world. Enabling joins that world and
 * disabling leaves it.
 */
#include "engine/physics/collider2d.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

WorldShape ShapeNow(const Collider2D& c) {
    WorldShape shape;
    const Object& o = c.GetObject();
    c.BuildShape(o.WorldMatrix(), glm::vec2(o.LossyScale()), shape);
    return shape;
}

}  // namespace

Rect Collider2D::Bounds() const {
    WorldShape shape = ShapeNow(*this);
    if (shape.Empty()) {
        glm::vec2 c = WorldCenter();
        return {c, c};
    }
    return shape.Bounds();
}

bool Collider2D::HasShape() const { return !ShapeNow(*this).Empty(); }

bool Collider2D::OverlapPoint(glm::vec2 worldPoint) const { return ShapeNow(*this).Contains(worldPoint); }

glm::vec2 Collider2D::WorldCenter() const {
    return glm::vec2(GetObject().WorldMatrix() * glm::vec4(offset, 0, 1));
}

void Collider2D::AppendShapeParameters(std::vector<float>& out) const {
    out.push_back(offset.x);
    out.push_back(offset.y);
}

// Goes through the virtual AppendShapeParameters, so a subclass that adds numbers there is
// compared correctly without its own override, at the price of filling a vector each time.
bool Collider2D::SameShapeParameters(const std::vector<float>& stored) const {
    std::vector<float> now;
    AppendShapeParameters(now);
    return now == stored;
}

void Collider2D::OnEnabled() {
    PhysicsWorld& world = PhysicsWorld::Get(GetEngine());
    world_ = &world;
    world.Add(this);
}

void Collider2D::OnDisabled() {
    // The reference tests false once the world is gone, so a collider outliving it skips the
    // removal.
    if (world_) world_->Remove(this);
    world_.Reset();
}

}  // namespace engine
