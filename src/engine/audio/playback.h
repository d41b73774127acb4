#pragma once
// The state a player keeps of its own voice: stopped, playing or paused, and how
// long it has played, on the engine's real clock. A clip that does not loop has
// ended once its length has passed; a clip of unknown length plays until stopped.
namespace engine {

class Playback {
public:
    enum class State { Stopped, Playing, Paused };

    void Start(double now) {
        state_ = State::Playing;
        startedAt_ = now;
        pausedFor_ = 0;
    }
    void Stop() { state_ = State::Stopped; }
    void Pause(double now) {
        if (state_ != State::Playing) return;
        state_ = State::Paused;
        pausedAt_ = now;
    }
    void Resume(double now) {
        if (state_ != State::Paused) return;
        state_ = State::Playing;
        pausedFor_ += now - pausedAt_;
    }
    State GetState() const { return state_; }
    double Played(double now) const {
        double until = state_ == State::Paused ? pausedAt_ : now;
        return until - startedAt_ - pausedFor_;
    }
    bool IsPlaying(double now, double length, bool loop) const {
        if (state_ != State::Playing) return false;
        return loop || length <= 0 || Played(now) < length;
    }

private:
    State state_ = State::Stopped;
    double startedAt_ = 0, pausedAt_ = 0, pausedFor_ = 0;
};

}  // namespace engine
