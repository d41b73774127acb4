#pragma once
// The trigger pairs of the overlap world and their events. Each step hands in the
// pairs touching now; new ones give each side an enter, ended ones an exit, sorted
// by the colliders' creation ids. A side hears its exit only after its enter. An
// event is dropped when its receiver is dead or inactive, when the other collider
// is dead, or (an enter) when the pair ended before its turn came.
#include "engine/core/ref.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine {

class Collider2D;

class TriggerPairs {
public:
    using Key = std::pair<std::uint64_t, std::uint64_t>;  // lower id first

    struct Touch {
        Collider2D* a;  // the lower id
        Collider2D* b;
    };
    static Key KeyOf(const Collider2D& a, const Collider2D& b);

    // Replaces the pairs with those touching now (sorted by key, no repeats) and
    // queues the differences.
    void Update(const std::vector<Touch>& touching);
    // Ends every pair of a collider that leaves the world; its partners hear the
    // exits at the next dispatch.
    void RemoveCollider(std::uint64_t id);
    // The pairs a collider is in now, as touches (kept while it has no shape).
    void PairsOf(std::uint64_t id, std::vector<Touch>& into) const;
    void Dispatch();
    bool Has(const Key& key) const { return pairs_.count(key) > 0; }
    std::size_t Count() const { return pairs_.size(); }

private:
    struct Pair {
        Ref<Collider2D> a, b;
        bool enteredA = false, enteredB = false;
    };
    struct Event {
        bool enter;
        Key key;
        bool sideA;  // the receiver is the pair's lower id
        Ref<Collider2D> receiver, other;
    };
    void QueueExits(const Key& key, const Pair& pair, std::vector<Event>& into);
    void Deliver(const Event& e);

    std::map<Key, Pair> pairs_;
    std::vector<Event> leftExits_;  // from colliders that left between dispatches
    std::vector<Event> queue_;
};

}  // namespace engine
