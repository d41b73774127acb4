#pragma once
// The physics of one engine, kept on its own persistent object: the overlap world
// of every active collider (Box2D's dynamic tree and exact shape tests, shapes
// rebuilt from the transforms at each step and query), the trigger pairs, and a
// Box2D world for rigid bodies. In each fixed step, after the fixed callbacks, it
// steps the bodies, then updates the pairs and dispatches their enters and exits.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/trigger_pairs.h"
#include "engine/physics/world_shape.h"

#include <box2d/b2_dynamic_tree.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld final : public Component {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The physics of an engine, created (on a kept object) at first use.
    static PhysicsWorld& Get(Engine& engine);
    static PhysicsWorld* Find(Engine& engine);

    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);
    b2World& Bodies();

    void SetGravity(glm::vec2 gravity);
    glm::vec2 Gravity() const { return gravity_; }

    // Rigid bodies, then the pairs from this step's shapes, then their events.
    void Step();
    // Active colliders touching the probe, in creation order, those of askerGroup last.
    std::vector<Collider2D*> Overlap(const WorldShape& probe, int layerMask, int askerGroup, std::size_t maxResults);

    bool WantsUpdate() const override { return false; }
    void OnCreated() override;
    void OnDestroyed() override;

private:
    // The tree's proxies point at their entries (a map's entries stay put), so a
    // candidate needs no search by id.
    struct Entry {
        Ref<Collider2D> collider;
        std::uint64_t id = 0;  // the collider's creation id, the entry's key
        int proxy = -1;
        WorldShape shape;
        // What the shape was built from: the transforms up the chain and the
        // collider's own numbers. Unchanged, the shape stands.
        std::vector<Transform> chain;
        std::vector<float> parameters;
        bool built = false;
        // The object's layer as last seen and its bit, so a query looks a name up
        // once, not at every candidate.
        std::string layer;
        int layerBit = 0;
        bool layerKnown = false;
    };
    static int LayerBitOf(Entry& entry, const Collider2D& c);
    void RefreshAll();
    void Refresh(std::uint64_t id, Entry& entry);
    std::vector<TriggerPairs::Touch> TouchingPairs();
    template <class F> void QueryTree(const Rect& bounds, F&& visit);
    bool Unchanged(Entry& entry, const Collider2D& c);

    std::map<std::uint64_t, Entry> entries_;  // by collider creation id
    b2DynamicTree tree_;
    TriggerPairs pairs_;
    std::map<std::uint64_t, Ref<Rigidbody2D>> bodies_;
    std::unique_ptr<b2World> world_;
    glm::vec2 gravity_{0, -9.81f};
    // Contacts the rigid bodies began in a step, as pairs of collider ids, told to
    // the collision listeners once the step is over.
    class ContactRecorder;
    std::unique_ptr<ContactRecorder> contacts_;
    void DispatchContacts();
};

}  // namespace engine
