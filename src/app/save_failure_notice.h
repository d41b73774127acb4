#pragma once
// Tells the player, once a run, that progress cannot be saved when the profile's
// preference store fails to reach the disk (a read-only folder, a full disk), and
// keeps trying the write meanwhile: the values stay pending in the store, so the
// first flush that works saves everything.
#include "engine/core/clock.h"

namespace engine {
class Engine;
class PrefStore;
}  // namespace engine

namespace bladefin {

class SaveFailureNotice {
public:
    // Seconds of real time between retries while the store cannot write.
    static constexpr double RetrySeconds = 5.0;

    SaveFailureNotice(engine::Engine& engine, engine::PrefStore& store) : engine_(engine), store_(store) {}
    // Once a frame, after the engine's frame.
    void Tick();
    bool Shown() const { return shown_; }

private:
    bool CanShow() const;

    engine::Engine& engine_;
    engine::PrefStore& store_;
    bool shown_ = false;
    double nextRetry_ = -1;
};

}  // namespace bladefin
