#pragma once
// A real body simulated by Box2D: dynamic (moved by forces and gravity), kinematic
// (moved by its velocity only) or static. Its shapes are the solid (non-trigger)
// colliders on its own object; after each step it writes its place back to the
// transform, and a transform moved by code moves the body.
#include "engine/core/component.h"

#include <glm/glm.hpp>

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;

    glm::vec2 velocity() const;
    void SetVelocity(glm::vec2 velocity);
    float angularVelocity() const;  // radians per second
    void SetAngularVelocity(float radiansPerSecond);
    void AddForce(glm::vec2 force);
    void AddImpulse(glm::vec2 impulse);
    glm::vec2 position() const;

    bool WantsUpdate() const override { return false; }
    void OnEnabled() override;
    void OnDisabled() override;

    // Run by the physics world around each step.
    void BeforeStep();
    void AfterStep();

private:
    void CreateBody();
    void DestroyBody();
    void RebuildFixtures();

    b2Body* body_ = nullptr;
    glm::vec2 pendingVelocity_{0, 0};
    float pendingAngularVelocity_ = 0;
    glm::vec3 writtenPosition_{0, 0, 0};
    float writtenAngle_ = 0;
    glm::vec2 builtScale_{1, 1};
    std::size_t builtColliders_ = 0;
};

}  // namespace engine
