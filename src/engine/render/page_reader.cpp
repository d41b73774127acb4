/*
 * Runs jobs on worker threads and holds each result until it is taken or dropped. An id moves from
 * queue_ to running_ to done_; one mutex guards all three but is let go while a job itself runs.
 * wake_ tells workers that there is work or that they must stop, and finished_ tells Wait that a
 * job has ended.
 */
#include "engine/render/page_reader.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace engine {

PageReader::~PageReader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined without the mutex, since Loop needs it to finish its last job and leave. Only after
    // that can done_ gain nothing more and be freed.
    for (std::thread& t : threads_) t.join();
    for (auto& [id, result] : done_) SDL_FreeSurface(result.surface);
}

void PageReader::Request(TextureId id, Job job) {
    {
        std::lock_guard lock(mutex_);
        // After a Clear, a job still running keeps its id refused here until it ends, so the
        // caller has to ask again.
        if (stopping_ || running_.count(id) || done_.count(id)) return;
        if (std::any_of(queue_.begin(), queue_.end(), [&](auto& q) { return q.first == id; })) return;
        // With one thread busy, this job makes 1 > 1 - 1 and a second thread starts; with that
        // thread idle, 1 > 1 - 0 is false and it is woken instead.
        queue_.emplace_back(id, std::move(job));
        // Another thread only when the ones there are all busy.
        if (threads_.size() < kThreads && queue_.size() > threads_.size() - running_.size())
            threads_.emplace_back([this] { Loop(); });
    }
    wake_.notify_one();
}

bool PageReader::Has(TextureId id) const {
    std::lock_guard lock(mutex_);
    return running_.count(id) || done_.count(id) ||
           std::any_of(queue_.begin(), queue_.end(), [&](auto& q) { return q.first == id; });
}

bool PageReader::TakeIfDone(TextureId id, Result& out) {
    std::lock_guard lock(mutex_);
    auto it = done_.find(id);
    if (it == done_.end()) return false;
    out = std::move(it->second);
    done_.erase(it);
    return true;
}

bool PageReader::Wait(TextureId id, Result& out) {
    std::unique_lock lock(mutex_);
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](auto& q) { return q.first == id; });
    if (queued != queue_.end()) {
        // Not started: reading it here is quicker than waiting for the jobs before it.
        Job job = std::move(queued->second);
        queue_.erase(queued);
        lock.unlock();
        out = job();
        return true;
    }
    // A Clear during the wait drops the result, so the id can leave running_ without reaching
    // done_, and this returns false.
    finished_.wait(lock, [&] { return !running_.count(id); });
    auto it = done_.find(id);
    if (it == done_.end()) return false;
    out = std::move(it->second);
    done_.erase(it);
    return true;
}

void PageReader::Clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
    for (auto& [id, result] : done_) SDL_FreeSurface(result.surface);
    done_.clear();
    ++clears_;
}

void PageReader::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            // A failed read left SDL's error text in this thread's storage, which
            // SDL frees only for threads it made itself.
            SDL_TLSCleanup();
            return;
        }
        auto [id, job] = std::move(queue_.front());
        queue_.pop_front();
        const std::uint64_t clears = clears_;
        running_[id] = clears;
        lock.unlock();
        Result result = job();
        lock.lock();
        // A kept result is filed and its id erased from running_ under one lock, so no caller
        // finds it in neither map.
        if (clears != clears_ || stopping_) SDL_FreeSurface(result.surface);
        else done_[id] = std::move(result);
        running_.erase(id);
        finished_.notify_all();
    }
}

}  // namespace engine
