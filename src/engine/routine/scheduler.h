#pragma once
// Holds running routines by owner and resumes them when their waits are met.
#include "engine/routine/routine.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class Engine;

class Scheduler {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}
    ~Scheduler();

    // Takes a fresh routine, runs it to its first wait and returns its handle (empty
    // when it finished at once).
    RoutineHandle Adopt(Routine routine, std::uint64_t owner, std::uint64_t parent = 0);
    void Stop(std::uint64_t routine);
    void StopOwner(std::uint64_t owner);
    bool IsRunning(std::uint64_t routine) const;
    // Makes the waiting routine go on the moment the running one ends, in the same
    // pass (false when it has already ended: nothing to wait for). A routine that no
    // other awaits becomes the waiter's child, and stops with it.
    bool Await(Routine::promise_type& waiter, std::uint64_t routine);
    std::size_t Count() const { return routines_.size(); }

    // Frame phases.
    void RunMain();        // after update: time, frame and condition waits
    void RunEndOfFrame();  // after draw
    void RunFixedStep(std::uint64_t stepIndex);

    // Internal: used by the promise.
    void Finished(Routine::promise_type& p);
    Engine& GetEngine() const { return engine_; }
    std::uint64_t CurrentFixedStep() const { return fixedSteps_; }

private:
    struct Entry {
        Routine::Handle handle;
    };
    bool Ready(const Routine::promise_type& p, bool endOfFrame, bool fixed) const;
    void Resume(Routine::Handle h);
    void Sweep();
    void RunPass(bool endOfFrame, bool fixed);

    Engine& engine_;
    std::map<std::uint64_t, Entry> routines_;  // id order is start order
    std::uint64_t nextId_ = 1;
    std::uint64_t fixedSteps_ = 0;
    int depth_ = 0;
    std::vector<std::uint64_t> pendingParents_;
};

}  // namespace engine
