/*
 * Turns the list of touching collider pairs into enter and exit events and delivers them. Update
 * compares the new list with the stored pairs and queues the differences, and Dispatch later sends
 * them to the listeners on each receiver's object. Pairs remember which side has heard its enter,
 * and that decides who is owed an exit. Handlers may change the world while events go out, so
 * references and active states are looked up again along the way.
 */
#include "engine/physics/trigger_pairs.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/trigger_listener.h"

#include <algorithm>

namespace engine {

TriggerPairs::Key TriggerPairs::KeyOf(const Collider2D& a, const Collider2D& b) {
    return a.Id() < b.Id() ? Key{a.Id(), b.Id()} : Key{b.Id(), a.Id()};
}

// A side whose enter was dropped or is still waiting gets no exit, so exits never come
// unannounced.
void TriggerPairs::QueueExits(const Key& key, const Pair& pair, std::vector<Event>& into) {
    if (pair.enteredA) into.push_back({false, key, true, pair.a, pair.b});
    if (pair.enteredB) into.push_back({false, key, false, pair.b, pair.a});
}

void TriggerPairs::Update(const std::vector<Touch>& touching) {
    std::vector<Event> exits, enters;
    auto old = pairs_.begin();
    auto now = touching.begin();
    // Both lists are sorted by key: walk them together.
    while (old != pairs_.end() || now != touching.end()) {
        // The empty key is never compared: once touching is used up, the test below succeeds on
        // its first half.
        Key nowKey = now != touching.end() ? Key{now->a->Id(), now->b->Id()} : Key{};
        // With stored pairs (1,2), (3,4) and touching (1,2), (2,5), the first match moves both on,
        // (2,5) sorts before (3,4) and enters, then (3,4) is left over and exits.
        if (now == touching.end() || (old != pairs_.end() && old->first < nowKey)) {
            QueueExits(old->first, old->second, exits);
            old = pairs_.erase(old);
        } else if (old == pairs_.end() || nowKey < old->first) {
            Pair p{Ref<Collider2D>(now->a), Ref<Collider2D>(now->b)};
            enters.push_back({true, nowKey, true, p.a, p.b});
            enters.push_back({true, nowKey, false, p.b, p.a});
            pairs_.emplace_hint(old, nowKey, std::move(p));
            ++now;
        } else {
            ++old;
            ++now;
        }
    }
    // Exits go ahead of enters, so a collider that left and came back since the last step is heard
    // leaving first.
    for (auto& e : leftExits_) queue_.push_back(std::move(e));
    leftExits_.clear();
    for (auto& e : exits) queue_.push_back(std::move(e));
    for (auto& e : enters) queue_.push_back(std::move(e));
}

void TriggerPairs::RemoveCollider(std::uint64_t id) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->first.first == id || it->first.second == id) {
            QueueExits(it->first, it->second, leftExits_);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

void TriggerPairs::PairsOf(std::uint64_t id, std::vector<Touch>& into) const {
    for (auto& [key, pair] : pairs_)
        if ((key.first == id || key.second == id) && pair.a && pair.b) into.push_back({pair.a.Get(), pair.b.Get()});
}

void TriggerPairs::Dispatch() {
    // The queue is taken out first, so nothing a handler adds to queue_ can disturb this loop.
    auto queue = std::move(queue_);
    queue_.clear();
    for (const Event& e : queue) {
        if (!e.receiver || !e.other) continue;
        if (e.enter) {
            // The pair may have ended under an earlier handler (a collider went
            // inactive): its enters that have not gone out yet are dropped.
            auto it = pairs_.find(e.key);
            if (it == pairs_.end()) continue;
            if (!e.receiver->IsActiveAndEnabled() || !e.other->IsActiveAndEnabled()) continue;
            (e.sideA ? it->second.enteredA : it->second.enteredB) = true;
        }
        // The side is already marked as entered, so a handler that ends the pair here still leaves
        // an exit for it.
        Deliver(e);
    }
}

void TriggerPairs::Deliver(const Event& e) {
    Collider2D& other = *e.other;
    Ref<Object> receiver(&e.receiver->GetObject());
    // Listeners are collected before any is called, because a handler may add or remove components
    // of this object.
    std::vector<Ref<Component>> listeners;
    for (auto& c : receiver->Components())
        if (dynamic_cast<TriggerListener*>(c.get())) listeners.emplace_back(c.get());
    for (auto& c : listeners) {
        // Handlers deactivate and destroy things: look again before each call.
        if (!receiver || !receiver->ActiveInHierarchy() || !e.other) return;
        if (!c || !c->IsActiveAndEnabled()) continue;
        auto* listener = dynamic_cast<TriggerListener*>(c.Get());
        if (e.enter)
            Guard("OnTriggerEnter2D", [&] { listener->OnTriggerEnter2D(other); });
        else
            Guard("OnTriggerExit2D", [&] { listener->OnTriggerExit2D(other); });
    }
}

}  // namespace engine
