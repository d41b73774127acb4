#pragma once
// What a component implements to hear about trigger overlaps of the colliders on
// its own object. After each fixed step every new pair gives each side one enter,
// every ended pair one exit; only active, enabled listeners hear them.
namespace engine {

class Collider2D;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
};

}  // namespace engine

namespace engine {

// What a component implements to hear that a solid collider of its own object
// began touching another solid one in the rigid-body simulation (at least one of
// the two on a dynamic body). Told after the step, once per new contact, to both
// sides; a listener on a kinematic body hears the dynamic ones that hit it.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter2D(Collider2D& other) {}
};

}  // namespace engine
