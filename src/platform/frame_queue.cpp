/*
 * Holds callbacks until both a frame number and a time have been reached, then runs them in Drain.
 * Both values come from the engine's clock, and the time is the unscaled one, so slowing or
 * pausing game time doesn't delay them.
 */
#include "platform/frame_queue.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <algorithm>

namespace platform {

double FrameQueue::Now() const { return engine_.Time().unscaledTime; }
std::uint64_t FrameQueue::Frame() const { return engine_.Time().frameCount; }

engine::CallbackId FrameQueue::After(double seconds, std::function<void()> fn) {
    // Even a zero or negative delay waits for the next frame.
    return Push(Frame() + 1, Now() + std::max(0.0, seconds), std::move(fn));
}

engine::CallbackId FrameQueue::AfterFrame(std::uint64_t frame, std::function<void()> fn) {
    return Push(frame + 1, Now(), std::move(fn));
}

engine::CallbackId FrameQueue::Push(std::uint64_t firstFrame, double due, std::function<void()> fn) {
    engine::CallbackId id = engine::NextCallbackId();
    entries_.push_back({id, firstFrame, due, std::move(fn)});
    return id;
}

void FrameQueue::Cancel(engine::CallbackId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    // An entry already taken out by the running drain must not run either.
    for (auto& e : draining_)
        if (e.id == id) e.fn = nullptr;
}

bool FrameQueue::Contains(engine::CallbackId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

// Moves the due entries out before running them, so callbacks may post or cancel freely. Whatever
// they post waits for a later drain, even if it is already due. Contains no longer finds an entry
// once it is taken out.
void FrameQueue::Drain() {
    const std::uint64_t frame = Frame();
    const double now = Now();
    auto& due = draining_;
    due.clear();
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->firstFrame <= frame && it->due <= now) {
            due.push_back(std::move(*it));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    // Ids grow with posting order, so equal due times keep it.
    std::sort(due.begin(), due.end(),
              [](const Entry& a, const Entry& b) { return a.due < b.due || (a.due == b.due && a.id < b.id); });
    for (std::size_t i = 0; i < due.size(); ++i) {
        // An empty function marks an entry that an earlier callback of this drain cancelled.
        auto fn = std::move(due[i].fn);
        if (fn) engine::Guard("service reply", fn);
    }
    due.clear();
}

}  // namespace platform
