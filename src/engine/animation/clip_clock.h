#pragma once
// Time through one pass of a clip, looping or played once. Advancing reports each
// stretch of clip time it crossed, so a clip's events fire exactly once per pass,
// and counts the passes that ended (a loop wrapping, or a once clip reaching its end).
#include <functional>

namespace engine {

class ClipClock {
public:
    // A stretch of clip time crossed by one advance: [from, to), or [from, to] when
    // the stretch ends a pass (so an event placed at the very end fires too).
    using Span = std::function<void(float from, float to, bool endsPass)>;

    void Start(float length, bool loop);
    // Moves on by `dt` seconds and returns how many passes ended in it. A finished
    // once clip holds its end and reports nothing more.
    int Advance(float dt, const Span& span = {});

    float Time() const { return time_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    // Once clips only: the end was reached.
    bool Finished() const { return finished_; }
    bool Started() const { return started_; }
    // Time over length, 0 to 1 (1 for a zero-length clip).
    float Normalized() const { return length_ > 0 ? time_ / length_ : 1; }

private:
    float time_ = 0;
    float length_ = 0;
    bool loop_ = false;
    bool finished_ = false;
    bool started_ = false;
};

}  // namespace engine
