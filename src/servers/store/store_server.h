#pragma once
// The store's HTTP face. Two requests, both on a week's leaderboard node only:
//   GET /nodes/NAME                      -> 200 {"value": V, "version": N}
//   PUT /nodes/NAME {"version": N, "value": V}
//        -> 200 {"version": N + 1} when the node still had version N;
//        -> 409 {"value": V', "version": N'} when another write came first, so the
//           client computes again from what stands.
// Anything else gets a 4xx status: another path (404), a malformed or refused
// body (400), a body over the limit (413). A database that fails answers 503.
#include "nodes.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace store {

class StoreServer {
public:
    // Connections served at once; more wait for one of them to end.
    static constexpr std::size_t kConnectionThreads = 160;
    explicit StoreServer(Nodes& nodes);
    ~StoreServer();
    // Serves on host:port (port 0 takes a free one) until Stop; `ready` is told the
    // port once it listens. False when it could not listen.
    bool Serve(const std::string& host, int port, const std::function<void(int)>& ready);
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace store
