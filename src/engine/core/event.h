#pragma once
// Stored callbacks: each names an owner, is dropped when the owner dies, and has an
// identity so that it can be removed. Invocation is not a callback boundary by
// itself; the engine guards the places where it calls into game code.
#include "engine/core/ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

using CallbackId = std::uint64_t;
CallbackId NextCallbackId();

template <class... Args> class Event {
public:
    using Fn = std::function<void(Args...)>;

    CallbackId Add(const Tracked* owner, Fn fn) {
        CallbackId id = NextCallbackId();
        entries_.push_back({id, owner ? owner->Life() : nullptr, owner != nullptr, std::move(fn)});
        return id;
    }
    bool Remove(CallbackId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == id) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { entries_.clear(); }
    bool Empty() const {
        for (auto& e : entries_)
            if (Live(e)) return false;
        return true;
    }
    bool Contains(CallbackId id) const {
        for (auto& e : entries_)
            if (e.id == id) return true;
        return false;
    }

    // Calls every live handler in the order they were added. Handlers added or
    // removed during the call take effect from the next invocation.
    void Invoke(Args... args) {
        std::vector<Entry> copy = entries_;
        std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
        for (auto& e : copy)
            if (Live(e) && e.fn) e.fn(args...);
    }

private:
    struct Entry {
        CallbackId id;
        LifeToken owner;
        bool owned;
        Fn fn;
    };
    static bool Live(const Entry& e) { return !e.owned || (e.owner && e.owner->alive); }
    std::vector<Entry> entries_;
};

// A single stored callback with an owner (a view's one-shot OnClose, say).
template <class... Args> class Callback {
public:
    Callback() = default;
    Callback(const Tracked* owner, std::function<void(Args...)> fn)
        : owner_(owner ? owner->Life() : nullptr), owned_(owner != nullptr), fn_(std::move(fn)) {}
    explicit operator bool() const { return fn_ && (!owned_ || (owner_ && owner_->alive)); }
    void operator()(Args... args) const {
        if (*this) fn_(args...);
    }
    void Reset() { fn_ = nullptr; owner_.reset(); owned_ = false; }

private:
    LifeToken owner_;
    bool owned_ = false;
    std::function<void(Args...)> fn_;
};

}  // namespace engine
