#pragma once
// The injectable sources of real time and of the date. The game reads scaled time
// through Engine::Time(); these only feed it.
#include <chrono>
#include <cstdint>

namespace engine {

class RealClock {
public:
    virtual ~RealClock() = default;
    // Seconds since an arbitrary start, never going back.
    virtual double Seconds() = 0;
};

class SystemRealClock final : public RealClock {
public:
    SystemRealClock() : start_(std::chrono::steady_clock::now()) {}
    double Seconds() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// The playtest's clock: every frame advances it by the same step.
class VirtualRealClock final : public RealClock {
public:
    double Seconds() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

using SystemTime = std::chrono::system_clock::time_point;

class DateSource {
public:
    virtual ~DateSource() = default;
    virtual SystemTime UtcNow() = 0;
};

class SystemDateSource final : public DateSource {
public:
    SystemTime UtcNow() override { return std::chrono::system_clock::now(); }
};

// A fixed start date that moves with a real clock (so a playtest's date is
// reproducible yet still passes).
class OffsetDateSource final : public DateSource {
public:
    OffsetDateSource(SystemTime start, RealClock& clock) : start_(start), clock_(clock), base_(clock.Seconds()) {}
    SystemTime UtcNow() override {
        auto elapsed = std::chrono::duration<double>(clock_.Seconds() - base_);
        return start_ + std::chrono::duration_cast<SystemTime::duration>(elapsed);
    }

private:
    SystemTime start_;
    RealClock& clock_;
    double base_;
};

struct TimeState {
    double time = 0;                 // scaled seconds since start
    double deltaTime = 0;            // scaled seconds of this frame
    double unscaledTime = 0;         // real seconds since start (frame-stepped)
    double unscaledDeltaTime = 0;
    double realtimeSinceStartup = 0; // read live from the real clock
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double maximumDeltaTime = 1.0 / 3.0;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
