#pragma once
// Reads pictures from files on threads of its own, so that a page first needed in
// the middle of play does not hold up a frame while its PNG is decoded. Jobs start
// in request order, two at a time (a screen's pages come in together); the texture
// store takes each result on the main thread. Nothing on the reader's threads
// touches the store or the renderer.
#include "engine/render/draw_list.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

class PageReader {
public:
    struct Result {
        SDL_Surface* surface = nullptr;  // owned by whoever takes it
        std::string error;               // why surface is null
    };
    using Job = std::function<Result()>;

    PageReader() = default;
    ~PageReader();
    PageReader(const PageReader&) = delete;
    PageReader& operator=(const PageReader&) = delete;

    // Queues `job` for `id` unless one is queued, running or finished for it.
    void Request(TextureId id, Job job);
    // Whether a job for `id` is queued, running or finished and not yet taken.
    bool Has(TextureId id) const;
    // The finished result for `id`, which leaves the reader; false while its job
    // is still queued or running, or when there is none.
    bool TakeIfDone(TextureId id, Result& out);
    // Waits for `id`'s job (running it here if it has not started) and takes its
    // result; false when there is none.
    bool Wait(TextureId id, Result& out);
    // Forgets every job: queued ones are dropped, a running one's result is freed
    // when it ends, finished ones are freed now.
    void Clear();

private:
    void Loop();

    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<std::pair<TextureId, Job>> queue_;
    std::map<TextureId, Result> done_;
    // Jobs being run, with the Clear count they started under: a Clear since
    // drops their result.
    std::map<TextureId, std::uint64_t> running_;
    std::uint64_t clears_ = 0;
    bool stopping_ = false;
    static constexpr std::size_t kThreads = 2;
    std::vector<std::thread> threads_;  // started as requests come
};

}  // namespace engine
