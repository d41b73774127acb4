#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine's
// scheduler, in start order, once per frame after the updates.
//
//   Routine Popup::FadeIn(float seconds) {      // parameters by value
//       co_await Wait::Seconds(seconds);
//       co_await Wait::Frames(1);
//       co_await Wait::Until([this] { return ready_; });
//       co_await Child(2);                       // a nested routine
//   }
//   Start(&Popup::FadeIn, 0.5f);
//
// A routine stops when its owner is deactivated or destroyed, or by Stop, also
// from inside itself (it is then destroyed after the current resume returns).
#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Scheduler;

enum class WaitKind { None, ScaledSeconds, RealSeconds, Frames, EndOfFrame, FixedStep, Condition, Child };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;            // seconds
    std::uint64_t frame = 0;     // frame count to wait past
    std::uint64_t fixedStep = 0; // fixed step count to wait past
    std::function<bool()> condition;
    std::uint64_t child = 0;     // routine id
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint64_t id = 0;
        std::uint64_t owner = 0;
        std::uint64_t parent = 0;  // the routine awaiting this one
        WaitState wait;
        bool stopped = false;
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

// Awaitable waits. Each records its condition in the awaiting routine's promise.
struct WaitAwaiter {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

// Waits for a routine started elsewhere (by its handle) to end: no wait at all
// when it already has, and the waiter goes on in the pass where it ends.
struct RoutineAwaiter {
    RoutineHandle routine;
    bool await_ready() const noexcept { return !routine; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

namespace Wait {
WaitAwaiter Seconds(double scaledSeconds);
WaitAwaiter RealSeconds(double seconds);
WaitAwaiter Frames(int frames);
WaitAwaiter EndOfFrame();
WaitAwaiter FixedStep();
WaitAwaiter Until(std::function<bool()> condition);
RoutineAwaiter Ended(RoutineHandle routine);
}  // namespace Wait

}  // namespace engine
