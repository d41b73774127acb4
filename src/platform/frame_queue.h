#pragma once
// Replies of the outside services wait here until a later frame: whatever is
// posted during frame N (or between frames) runs at the earliest in frame N+1,
// when the services' engine system drains the queue, so no reply ever arrives
// inside the call that asked for it. The queue and the providers that post to it
// belong to one Services object and go together, so a provider may hand it work on
// its own state; the callers' callbacks keep their owners and are dropped with them.
#include "engine/core/event.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

class FrameQueue {
public:
    explicit FrameQueue(engine::Engine& engine) : engine_(engine) {}

    // Runs fn in the next frame.
    engine::CallbackId Later(std::function<void()> fn) { return After(0, std::move(fn)); }
    // Runs fn once `seconds` of real time have passed, never before the next frame.
    engine::CallbackId After(double seconds, std::function<void()> fn);
    // Runs fn in the first frame after `frame` (a reply to a request made then).
    engine::CallbackId AfterFrame(std::uint64_t frame, std::function<void()> fn);
    void Cancel(engine::CallbackId id);
    bool Contains(engine::CallbackId id) const;  // still waiting

    // Runs everything that is due, in due order; each call is a callback boundary.
    void Drain();
    std::size_t Count() const { return entries_.size(); }

    // Real seconds on the engine's frame-stepped clock (it runs during an ad too).
    double Now() const;
    std::uint64_t Frame() const;

private:
    struct Entry {
        engine::CallbackId id;
        std::uint64_t firstFrame;
        double due;
        std::function<void()> fn;
    };
    engine::CallbackId Push(std::uint64_t firstFrame, double due, std::function<void()> fn);

    engine::Engine& engine_;
    std::vector<Entry> entries_;
    std::vector<Entry> draining_;
};

}  // namespace platform
