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
