/*
 * Ties coroutines to the scheduler at the points where they suspend, end or throw. A co_await on a
 * wait stores a WaitState in the routine's promise, which the scheduler tests in its passes. A
 * co_await on a routine hands the child to the scheduler and parks the parent until it ends. Waits
 * are built with relative times, made absolute only when the awaiting routine suspends.
 */
#include "engine/routine/routine.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/routine/scheduler.h"

#include <exception>

namespace engine {

// Leaves the ended coroutine suspended at its final point, so its promise can still be read until
// the scheduler destroys it. The no-op handle gives control back to whoever resumed it.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    p.done = true;
    if (p.scheduler) return p.scheduler->Finished(p), std::noop_coroutine();
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Faults::Caught("routine", e.what());
    } catch (...) {
        Faults::Caught("routine", "unknown exception");
    }
    // The coroutine still goes on to its final suspend, so a parent awaiting a routine that threw
    // is released as usual.
    done = true;
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    auto& pp = parent.promise();
    Handle child = h_;
    // The scheduler owns the frame from here; keeping the handle would make this object's
    // destructor destroy it too.
    h_ = {};
    RoutineHandle id = pp.scheduler->Adopt(Routine(child), pp.owner, pp.id);
    if (!id) return false;  // finished at once: the parent goes on without suspending
    pp.wait = WaitState{};
    pp.wait.kind = WaitKind::Child;
    pp.wait.child = id.id;
    return true;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    auto& p = h.promise();
    const TimeState& t = p.scheduler->GetEngine().Time();
    p.wait = state;
    p.wait.frame = t.frameCount;
    p.wait.fixedStep = p.scheduler->CurrentFixedStep();
    if (state.kind == WaitKind::ScaledSeconds) p.wait.until = t.time + state.until;
    if (state.kind == WaitKind::RealSeconds) p.wait.until = t.unscaledTime + state.until;
    // Ready wants a frame count above this one: Frames(3) begun in frame 10 stores 12 and resumes
    // in frame 13.
    if (state.kind == WaitKind::Frames) p.wait.frame = t.frameCount + (state.frame > 0 ? state.frame - 1 : 0);
}

bool RoutineAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    return h.promise().scheduler->Await(h.promise(), routine.id);
}

namespace Wait {
RoutineAwaiter Ended(RoutineHandle routine) { return {routine}; }
WaitAwaiter Seconds(double s) {
    WaitState w;
    w.kind = WaitKind::ScaledSeconds;
    w.until = s;
    return {w};
}
WaitAwaiter RealSeconds(double s) {
    WaitState w;
    w.kind = WaitKind::RealSeconds;
    w.until = s;
    return {w};
}
WaitAwaiter Frames(int n) {
    WaitState w;
    w.kind = WaitKind::Frames;
    w.frame = static_cast<std::uint64_t>(n < 1 ? 1 : n);
    return {w};
}
WaitAwaiter EndOfFrame() {
    WaitState w;
    w.kind = WaitKind::EndOfFrame;
    return {w};
}
WaitAwaiter FixedStep() {
    WaitState w;
    w.kind = WaitKind::FixedStep;
    return {w};
}
// The condition is first asked in a later frame, so even one that already holds costs a frame.
WaitAwaiter Until(std::function<bool()> condition) {
    WaitState w;
    w.kind = WaitKind::Condition;
    w.condition = std::move(condition);
    return {w};
}
}  // namespace Wait

}  // namespace engine
