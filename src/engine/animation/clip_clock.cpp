/*
 * Splits each step of time at the clip's ends, so callers get stretches that never run past the
 * length and can match events or bursts against them.
 */
#include "engine/animation/clip_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A huge step over a short loop (a long stall) replays a few passes, not thousands.
constexpr int kMaxPassesPerAdvance = 16;
}  // namespace

void ClipClock::Start(float length, bool loop) {
    // A loop without length could never use up a step, so it becomes a once clip that ends on its
    // first advance.
    length_ = std::max(0.0f, length);
    loop_ = loop && length_ > 0;
    time_ = 0;
    finished_ = false;
    started_ = true;
}

int ClipClock::Advance(float dt, const Span& span) {
    // Written as !(dt > 0) so that NaN is turned away along with zero and negative steps.
    if (!started_ || finished_ || !(dt > 0)) return 0;
    if (!loop_) {
        float to = time_ + dt;
        if (to >= length_) {
            if (span) span(time_, length_, true);
            time_ = length_;
            finished_ = true;
            return 1;
        }
        if (span) span(time_, to, false);
        time_ = to;
        return 0;
    }
    int passes = 0;
    float left = dt;
    // With length 1, time 0.75 and dt 0.5 this reports 0.75 to 1 as a pass end, then 0 to 0.25,
    // and returns 1.
    while (left > 0) {
        float room = length_ - time_;
        if (left < room) {
            if (span) span(time_, time_ + left, false);
            time_ += left;
            break;
        }
        if (span) span(time_, length_, true);
        left -= room;
        time_ = 0;
        if (++passes >= kMaxPassesPerAdvance) {
            // Keeps the place in the loop right; the passes skipped here are neither reported nor
            // counted.
            time_ = std::fmod(left, length_);
            break;
        }
    }
    return passes;
}

}  // namespace engine
