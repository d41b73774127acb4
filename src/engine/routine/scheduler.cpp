/*
 * Owns the coroutine frames of started routines and decides when each is resumed. Adopt runs a
 * routine to its first wait; after that, each frame phase makes a pass that resumes those whose
 * stored wait is met. A routine that ends queues its waiting parent, which Resume continues before
 * it returns. Stopping or ending only sets a flag in the promise, and frames are destroyed by
 * Sweep once no Resume is under way, since a routine may stop itself or start others while it
 * runs.
 */
#include "engine/routine/scheduler.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <vector>

namespace engine {

Scheduler::~Scheduler() {
    for (auto& [id, e] : routines_) e.handle.destroy();
}

RoutineHandle Scheduler::Adopt(Routine routine, std::uint64_t owner, std::uint64_t parent) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto& p = h.promise();
    p.scheduler = this;
    p.id = nextId_++;
    p.owner = owner;
    p.parent = parent;
    // The entry must exist before the first resume, so that the routine can be found by id while
    // it runs, for instance to stop itself.
    routines_[p.id] = {h};
    std::uint64_t id = p.id;
    Resume(h);
    // Looked up afresh, because the sweep at the end of Resume may already have destroyed the
    // frame that p refers to.
    auto it = routines_.find(id);
    if (it == routines_.end() || it->second.handle.promise().done || it->second.handle.promise().stopped) return {};
    return {id};
}

namespace {
// Marks a routine and the ones it awaits as stopped; the sweep comes after, so no
// entry goes while the map is walked.
template <class Map> void MarkStopped(Map& routines, std::uint64_t id) {
    auto it = routines.find(id);
    if (it == routines.end()) return;
    // Set before the walk, so that the recursion can't come back to this routine.
    it->second.handle.promise().stopped = true;
    // If 3 awaits 5 and 5 awaits 8, stopping 3 marks 5 and then 8, whoever owns them.
    for (auto& [cid, e] : routines)
        if (e.handle.promise().parent == id && !e.handle.promise().stopped) MarkStopped(routines, cid);
}
}  // namespace

void Scheduler::Stop(std::uint64_t id) {
    MarkStopped(routines_, id);
    // Inside a resume the stopped routine may be the one running, and its frame can't be destroyed
    // under it; the outermost Resume sweeps instead.
    if (depth_ == 0) Sweep();
}

void Scheduler::StopOwner(std::uint64_t owner) {
    for (auto& [id, e] : routines_)
        if (e.handle.promise().owner == owner) MarkStopped(routines_, id);
    if (depth_ == 0) Sweep();
}

bool Scheduler::IsRunning(std::uint64_t id) const {
    auto it = routines_.find(id);
    return it != routines_.end() && !it->second.handle.promise().done && !it->second.handle.promise().stopped;
}

bool Scheduler::Await(Routine::promise_type& waiter, std::uint64_t id) {
    // Covers id 0 and unknown ids too. A routine waiting for itself would never go on.
    if (!IsRunning(id) || id == waiter.id) return false;
    auto& child = routines_.find(id)->second.handle.promise();
    // The first waiter stays the parent. A later one is not queued by Finished and goes on through
    // the Child case in Ready.
    if (child.parent == 0) child.parent = waiter.id;
    waiter.wait = WaitState{};
    waiter.wait.kind = WaitKind::Child;
    waiter.wait.child = id;
    return true;
}

void Scheduler::Finished(Routine::promise_type& p) {
    // A finished child hands control straight back to its waiting parent, in the
    // same frame, so nesting costs no frames.
    if (p.parent == 0) return;
    auto it = routines_.find(p.parent);
    if (it == routines_.end()) return;
    auto& pp = it->second.handle.promise();
    // A child that ends during its first run gets here before the parent has recorded its wait.
    // The parent then simply doesn't suspend, so queuing it would resume it twice.
    if (pp.stopped || pp.done || pp.wait.kind != WaitKind::Child || pp.wait.child != p.id) return;
    pp.wait = WaitState{};
    // Resumed by the next pass of this frame's routine phase, or at once when the
    // child ended inside a pass: marking it ready is enough.
    pp.wait.kind = WaitKind::None;
    pendingParents_.push_back(pp.id);
}

bool Scheduler::Ready(const Routine::promise_type& p, bool endOfFrame, bool fixed) const {
    if (p.stopped || p.done) return false;
    const TimeState& t = engine_.Time();
    const WaitState& w = p.wait;
    // A wait begun in step 7 is met in step 8, never in the step that began it.
    if (fixed) return w.kind == WaitKind::FixedStep && fixedSteps_ > w.fixedStep;
    // Unlike the time waits, this one may be met in the frame that began it.
    if (endOfFrame) return w.kind == WaitKind::EndOfFrame && t.frameCount >= w.frame;
    switch (w.kind) {
        case WaitKind::None: return true;
        // The frame test makes even a wait of zero seconds last until the next frame.
        case WaitKind::ScaledSeconds: return t.frameCount > w.frame && t.time >= w.until;
        case WaitKind::RealSeconds: return t.frameCount > w.frame && t.unscaledTime >= w.until;
        case WaitKind::Frames: return t.frameCount > w.frame;
        case WaitKind::Condition: {
            if (t.frameCount <= w.frame) return false;
            bool ok = false;
            // If Guard reports failure the routine stays waiting, and the condition is asked again
            // in the next main pass.
            if (!Guard("routine condition", [&] { ok = w.condition && w.condition(); })) return false;
            return ok;
        }
        case WaitKind::Child: {
            auto it = routines_.find(w.child);
            // Also releases a parent whose child was stopped, since a stopped child never reaches
            // Finished.
            return it == routines_.end() || it->second.handle.promise().done || it->second.handle.promise().stopped;
        }
        default: return false;
    }
}

void Scheduler::Resume(Routine::Handle h) {
    ++depth_;
    h.resume();
    // Parents whose children just ended go on now, in the same call.
    while (!pendingParents_.empty()) {
        // Taken off the queue before resuming, because the parent may itself end and queue its own
        // parent, which this loop then continues as well.
        std::uint64_t id = pendingParents_.front();
        pendingParents_.erase(pendingParents_.begin());
        auto it = routines_.find(id);
        if (it != routines_.end() && !it->second.handle.promise().stopped && !it->second.handle.promise().done)
            it->second.handle.resume();
    }
    --depth_;
    if (depth_ == 0) Sweep();
}

void Scheduler::Sweep() {
    for (auto it = routines_.begin(); it != routines_.end();) {
        auto& p = it->second.handle.promise();
        if (p.done || p.stopped) {
            it->second.handle.destroy();
            it = routines_.erase(it);
        } else {
            ++it;
        }
    }
}

void Scheduler::RunPass(bool endOfFrame, bool fixed) {
    // Works from a copy of the ids, since resuming can add and erase entries. Routines started
    // during the pass have already run to their first wait and are not visited until the next one.
    std::vector<std::uint64_t> ids;
    ids.reserve(routines_.size());
    for (auto& [id, e] : routines_) ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto it = routines_.find(id);
        if (it == routines_.end()) continue;
        if (Ready(it->second.handle.promise(), endOfFrame, fixed)) Resume(it->second.handle);
    }
}

void Scheduler::RunMain() { RunPass(false, false); }
void Scheduler::RunEndOfFrame() { RunPass(true, false); }
void Scheduler::RunFixedStep(std::uint64_t stepIndex) {
    // Set before the pass: Ready compares against it, and waits begun during the pass are stamped
    // with it.
    fixedSteps_ = stepIndex;
    RunPass(false, true);
}

}  // namespace engine
