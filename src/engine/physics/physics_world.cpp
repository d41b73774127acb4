/*
 * Keeps a bounding-box tree and exact shapes for the colliders, and steps the Box2D world of the
 * rigid bodies. Colliders and bodies are held by creation id, and a shape is built only when
 * RefreshAll finds, at a step or a query, that its transforms or numbers changed. Step moves the
 * bodies, tells the listeners of the contacts that began, then refreshes the shapes and hands the
 * touching pairs to TriggerPairs. Overlap does the same refresh first, so it sees transforms
 * changed since the last step.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "engine/core/log.h"
#include "engine/physics/trigger_listener.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {
namespace {

// SameBytes copies exactly nine words, so a field added to Transform needs a change there as well.
static_assert(std::is_trivially_copyable_v<Transform> && sizeof(Transform) == 9 * sizeof(float),
              "the world compares transforms byte for byte");

// The last world found, so that Get is cheap; checked against the engine asked for.
Ref<PhysicsWorld>& Cached() {
    static Ref<PhysicsWorld> cached;
    return cached;
}

b2AABB ToAabb(const Rect& r) {
    b2AABB box;
    box.lowerBound.Set(r.min.x, r.min.y);
    box.upperBound.Set(r.max.x, r.max.y);
    return box;
}

// Bytes, not values: a NaN that stays a NaN is no change. Compared word by word
// in place (the check runs for every link of every collider at every query, where
// a call to memcmp cost more than the comparison).
bool SameBytes(const Transform& a, const Transform& b) {
    std::uint32_t x[9], y[9];
    std::memcpy(x, &a, sizeof x);
    std::memcpy(y, &b, sizeof y);
    std::uint32_t differ = 0;
    // +0 and -0 count as different here, which costs no more than a rebuild of the same shape.
    for (int i = 0; i < 9; ++i) differ |= x[i] ^ y[i];
    return differ == 0;
}

// Trigger pairs need at least one trigger; two solid colliders meet only through their rigid
// bodies' contacts. Group 0 means no group, so two colliders that both have 0 may still pair.
bool MayPair(const Collider2D& a, const Collider2D& b) {
    if (a.pairGroup != 0 && a.pairGroup == b.pairGroup) return false;
    return a.isTrigger || b.isTrigger;
}

}  // namespace

// Box2D calls this while its world is locked, so it only notes the ids that AddFixtures stored in
// the fixtures. The lower id goes first, so a contact of 7 with 3 and one of 3 with 7 both become
// (3, 7) and DispatchContacts can drop the repeat. Two fixtures of one collider give a == b and
// are skipped.
class PhysicsWorld::ContactRecorder final : public b2ContactListener {
public:
    std::vector<std::pair<std::uint64_t, std::uint64_t>> begun;
    void BeginContact(b2Contact* contact) override {
        std::uint64_t a = contact->GetFixtureA()->GetUserData().pointer;
        std::uint64_t b = contact->GetFixtureB()->GetUserData().pointer;
        if (a == 0 || b == 0 || a == b) return;
        begun.emplace_back(std::min(a, b), std::max(a, b));
    }
};

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

// Creates nothing: a null result means the engine has no physics yet. A failed search leaves the
// cached world of another engine in place.
PhysicsWorld* PhysicsWorld::Find(Engine& engine) {
    auto& cached = Cached();
    if (cached && &cached->GetEngine() == &engine) return cached.Get();
    PhysicsWorld* found = engine.FindComponent<PhysicsWorld>();
    if (found) cached = found;
    return found;
}

PhysicsWorld& PhysicsWorld::Get(Engine& engine) {
    if (auto* world = Find(engine)) return *world;
    Object* holder = engine.CreateObject("Physics2D");
    engine.DontDestroyOnLoad(holder);
    auto* world = holder->AddComponent<PhysicsWorld>();
    Cached() = world;
    return *world;
}

void PhysicsWorld::OnCreated() {
    GetEngine().AddSystem(Phase::FixedStep, this, [this] { Step(); });
}

void PhysicsWorld::OnDestroyed() {
    // Bodies that outlive the world (at shutdown) must not touch it again.
    auto bodies = std::move(bodies_);
    // A moved-from map has no guaranteed content. The bodies drop their pointers before the reset
    // below, which frees every b2Body with the world; the contact recorder goes last because the
    // world points at it.
    bodies_.clear();
    for (auto& [id, body] : bodies)
        if (body) body->LoseWorld();
    world_.reset();
    contacts_.reset();
}

// A second Add of the same collider changes nothing. The shape is left unbuilt, with no proxy,
// until the next RefreshAll.
void PhysicsWorld::Add(Collider2D* collider) {
    auto [it, added] = entries_.try_emplace(collider->Id());
    if (added) {
        it->second.collider = collider;
        it->second.id = collider->Id();
    }
}

void PhysicsWorld::Remove(Collider2D* collider) {
    auto it = entries_.find(collider->Id());
    if (it == entries_.end()) return;
    // The proxy's user data is the address of the entry, so it must leave the tree before the
    // entry is erased.
    if (it->second.proxy >= 0) tree_.DestroyProxy(it->second.proxy);
    entries_.erase(it);
    pairs_.RemoveCollider(collider->Id());
}

// Besides answering, this records the new state on a change, so the caller must rebuild the shape
// whenever it returns false; a second call would say true.
bool PhysicsWorld::Unchanged(Entry& entry, const Collider2D& c) {
    if (entry.built) {
        std::size_t i = 0;
        const Object* o = &c.GetObject();
        for (; o && i < entry.chain.size(); o = o->Parent(), ++i)
            if (!SameBytes(o->transform, entry.chain[i])) break;
        // Both walks must end together. With two stored transforms, an object newly put under a
        // third ancestor stops at i == 2 with o still set, and one detached from its parent runs
        // out at i == 1; either counts as a change.
        if (!o && i == entry.chain.size() && c.SameShapeParameters(entry.parameters)) return true;
    }
    entry.chain.clear();
    for (const Object* o = &c.GetObject(); o; o = o->Parent()) entry.chain.push_back(o->transform);
    entry.parameters.clear();
    c.AppendShapeParameters(entry.parameters);
    entry.built = true;
    return false;
}

void PhysicsWorld::Refresh(std::uint64_t id, Entry& entry) {
    Collider2D* collider = entry.collider.Get();
    if (collider && Unchanged(entry, *collider)) return;
    entry.shape.Clear();
    if (Collider2D* c = collider) {
        const Object& o = c->GetObject();
        c->BuildShape(o.WorldMatrix(), glm::vec2(o.LossyScale()), entry.shape);
    }
    // An empty shape has no proxy, so no query can find it; the entry stays and gets a new proxy
    // once the shape comes back.
    if (entry.shape.Empty()) {
        if (entry.proxy >= 0) tree_.DestroyProxy(entry.proxy);
        entry.proxy = -1;
        return;
    }
    // The tree pads the boxes it stores, so a small move often leaves its nodes alone. A hit in
    // the tree is therefore only a candidate, and callers test the shapes themselves.
    b2AABB box = ToAabb(entry.shape.Bounds());
    if (entry.proxy < 0)
        entry.proxy = tree_.CreateProxy(box, &entry);
    else
        tree_.MoveProxy(entry.proxy, box, b2Vec2(0, 0));
}

void PhysicsWorld::RefreshAll() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.collider) {
            // Gone without a disable (its memory is going): forget it quietly.
            if (it->second.proxy >= 0) tree_.DestroyProxy(it->second.proxy);
            pairs_.RemoveCollider(it->first);
            it = entries_.erase(it);
            continue;
        }
        Refresh(it->first, it->second);
        ++it;
    }
}

// Calls visit for each entry whose padded box meets the bounds; returning true keeps the search
// going. The visitor must not change the tree, so the callers just collect entries.
template <class F> void PhysicsWorld::QueryTree(const Rect& bounds, F&& visit) {
    struct Visitor {
        b2DynamicTree* tree;
        F* visit;
        bool QueryCallback(int proxy) {
            (*visit)(static_cast<Entry*>(tree->GetUserData(proxy)));
            return true;
        }
    } visitor{&tree_, &visit};
    tree_.Query(&visitor, ToAabb(bounds));
}

// Needs RefreshAll to have run just before: it drops the entries whose collider is gone, and a is
// used below without a null check.
std::vector<TriggerPairs::Touch> PhysicsWorld::TouchingPairs() {
    std::vector<TriggerPairs::Touch> touching;
    std::vector<const Entry*> candidates;
    for (auto& [id, entry] : entries_) {
        Collider2D* a = entry.collider.Get();
        if (entry.shape.Empty()) {
            // No shape (zero scale): its pairs stay as they are.
            pairs_.PairsOf(id, touching);
            continue;
        }
        candidates.clear();
        QueryTree(entry.shape.Bounds(), [&](const Entry* other) {
            // Each pair turns up from both sides but is kept from the lower id only: 3 keeps 7,
            // and 7 drops 3. This also drops the collider itself.
            if (other->id > id) candidates.push_back(other);
        });
        for (const Entry* other : candidates) {
            Collider2D* b = other->collider.Get();
            if (b && MayPair(*a, *b) && entry.shape.Overlaps(other->shape)) touching.push_back({a, b});
        }
    }
    auto key = [](const TriggerPairs::Touch& t) { return TriggerPairs::Key{t.a->Id(), t.b->Id()}; };
    std::sort(touching.begin(), touching.end(), [&](auto& x, auto& y) { return key(x) < key(y); });
    // Standing pairs can come in twice when both of their colliders are without a shape. unique
    // removes neighbours only, hence the sort.
    touching.erase(std::unique(touching.begin(), touching.end(), [&](auto& x, auto& y) { return key(x) == key(y); }),
                   touching.end());
    return touching;
}

void PhysicsWorld::Step() {
    if (world_ && !bodies_.empty()) {
        // The loops below call through the references unchecked, so dead bodies are dropped first.
        std::erase_if(bodies_, [](auto& b) { return !b.second; });
        for (auto& [id, body] : bodies_) body->BeforeStep();
        world_->Step(static_cast<float>(GetEngine().Time().fixedDeltaTime), 8, 3);
        for (auto& [id, body] : bodies_) body->AfterStep();
    }
    // Comes after the bodies have written their transforms back and before the refresh, so the
    // trigger pairs also see what the collision listeners moved.
    DispatchContacts();
    RefreshAll();
    pairs_.Update(TouchingPairs());
    pairs_.Dispatch();
}

int PhysicsWorld::LayerBitOf(Entry& entry, const Collider2D& c) {
    const std::string& layer = c.GetObject().layer;
    if (!entry.layerKnown || entry.layer != layer) {
        entry.layer = layer;
        entry.layerBit = Physics2D::LayerBit(layer);
        // A name that found no free bit is asked again (and reported) each time.
        entry.layerKnown = entry.layerBit != 0;
    }
    return entry.layerBit;
}

std::vector<Collider2D*> PhysicsWorld::Overlap(const WorldShape& probe, int layerMask, int askerGroup,
                                               std::size_t maxResults) {
    FrameProfile::SectionTimer timing(FrameProfile::OverlapQueries);
    std::vector<Collider2D*> out;
    if (probe.Empty() || maxResults == 0) return out;
    RefreshAll();
    std::vector<Entry*> found;
    QueryTree(probe.Bounds(), [&](Entry* entry) { found.push_back(entry); });
    // In creation order, whatever order the tree gives.
    std::sort(found.begin(), found.end(), [](const Entry* x, const Entry* y) { return x->id < y->id; });
    std::vector<Collider2D*> own;
    for (Entry* entry : found) {
        Collider2D* c = entry->collider.Get();
        // A layer without a bit gives 0, which matches no mask, not even AllLayers. The cheap
        // layer test spares the exact one below.
        if (!c || !(LayerBitOf(*entry, *c) & layerMask)) continue;
        if (!probe.Overlaps(entry->shape)) continue;
        (askerGroup != 0 && c->pairGroup == askerGroup ? own : out).push_back(c);
    }
    // The cut comes last because it depends on the order. If 2, 5 and 9 are hit, 2 is of the
    // asker's group and maxResults is 2, the list 5, 9, 2 is cut to 5, 9.
    out.insert(out.end(), own.begin(), own.end());
    if (out.size() > maxResults) out.resize(maxResults);
    return out;
}

void PhysicsWorld::AddBody(Rigidbody2D* body) { bodies_[body->Id()] = body; }
void PhysicsWorld::RemoveBody(Rigidbody2D* body) { bodies_.erase(body->Id()); }

// The Box2D world is made when the first body asks for it; gravity set earlier waits in gravity_.
b2World& PhysicsWorld::Bodies() {
    if (!world_) {
        world_ = std::make_unique<b2World>(b2Vec2(gravity_.x, gravity_.y));
        contacts_ = std::make_unique<ContactRecorder>();
        world_->SetContactListener(contacts_.get());
    }
    return *world_;
}

void PhysicsWorld::DispatchContacts() {
    if (!contacts_ || contacts_->begun.empty()) return;
    // A fixture rebuilt in the step (a collider changed) may begin the same
    // contact twice: each pair is told once, in id order.
    auto begun = std::move(contacts_->begun);
    contacts_->begun.clear();
    std::sort(begun.begin(), begun.end());
    begun.erase(std::unique(begun.begin(), begun.end()), begun.end());
    // Looked up by id because a collider may have been removed since its contact was noted.
    auto colliderOf = [this](std::uint64_t id) -> Collider2D* {
        auto it = entries_.find(id);
        return it == entries_.end() ? nullptr : it->second.collider.Get();
    };
    auto tell = [](Collider2D* self, Collider2D* other) {
        Ref<Collider2D> otherRef(other);
        Ref<Object> receiver(&self->GetObject());
        // Listeners are gathered before any is called, since a call may add or remove components
        // and so change the list being walked. For the same reason the loop below checks receiver,
        // other collider and listener again before each call.
        std::vector<Ref<Component>> listeners;
        for (auto& c : receiver->Components())
            if (dynamic_cast<CollisionListener*>(c.get())) listeners.emplace_back(c.get());
        for (auto& c : listeners) {
            if (!receiver || !receiver->ActiveInHierarchy() || !otherRef) return;
            if (!c || !c->IsActiveAndEnabled()) continue;
            auto* listener = dynamic_cast<CollisionListener*>(c.Get());
            Guard("OnCollisionEnter2D", [&] { listener->OnCollisionEnter2D(*otherRef); });
        }
    };
    for (auto [a, b] : begun) {
        Ref<Collider2D> ca(colliderOf(a)), cb(colliderOf(b));
        if (ca && cb && ca->IsActiveAndEnabled() && cb->IsActiveAndEnabled()) tell(ca.Get(), cb.Get());
        // Tested again because the first call may have destroyed or disabled either collider.
        if (ca && cb && ca->IsActiveAndEnabled() && cb->IsActiveAndEnabled()) tell(cb.Get(), ca.Get());
    }
}

void PhysicsWorld::SetGravity(glm::vec2 gravity) {
    gravity_ = gravity;
    if (world_) world_->SetGravity(b2Vec2(gravity.x, gravity.y));
}

}  // namespace engine
