#pragma once
// Delayed calls. Unlike routines they still fire when their owner is inactive; they
// are dropped when the owner is destroyed.
#include "engine/core/event.h"

#include <functional>
#include <vector>

namespace engine {

class Engine;

class Delays {
public:
    explicit Delays(Engine& engine) : engine_(engine) {}
    CallbackId Call(const Tracked* owner, double seconds, std::function<void()> fn, bool realTime = false);
    void Cancel(CallbackId id);
    void CancelOwner(const Tracked* owner);
    void Run();
    std::size_t Count() const { return calls_.size(); }

private:
    struct Entry {
        CallbackId id;
        LifeToken owner;
        bool owned;
        double due;
        bool realTime;
        std::function<void()> fn;
    };
    Engine& engine_;
    std::vector<Entry> calls_;
};

}  // namespace engine
