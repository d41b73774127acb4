#pragma once
// A real body simulated by Box2D: dynamic (moved by forces and gravity), kinematic
// (moved by its velocity only) or static. Its shapes are the solid (non-trigger)
// colliders on its own object; after each step it writes its place back to the
// transform, and a transform moved by code moves the body.
#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

class b2Body;

namespace engine {

class PhysicsWorld;
class WorldShape;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    // Continuous collision: a fast body is swept against the others between steps,
    // so it never passes through a thin wall. Freezing the position holds the body
    // where it stands (as if kinematic at rest) and beats any velocity written to it.
    bool continuousCollision = false;
    bool freezePosition = false;
    void Freeze(bool position, bool rotation) {
        freezePosition = position;
        fixedRotation = rotation;
    }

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

    // Run by the physics world around each step, and when the world goes.
    void BeforeStep();
    void AfterStep();
    void LoseWorld() { body_ = nullptr; }

private:
    void CreateBody();
    void DestroyBody();
    void SyncFixtures();
    void ApplyMass();
    glm::mat4 BodyFrame() const;

    Ref<PhysicsWorld> world_;
    b2Body* body_ = nullptr;
    glm::vec2 writtenPosition_{0, 0};
    float writtenAngle_ = 0;  // of the transform, as last written or seen
    float bodyAngle_ = 0;     // of the body, as last seen
    std::vector<WorldShape> builtShapes_;
    std::vector<std::uint64_t> builtColliders_;  // the collider of each built shape
    std::vector<float> builtParameters_;         // their numbers, and the frame and scale they were seen through
    glm::mat4 builtFrame_{0};
    glm::vec2 builtScale_{0, 0};
};

}  // namespace engine
