#pragma once
// The room service over ENet: channel 0 carries every ordered frame reliably,
// channel 1 the transforms, unreliably and unordered.
#include "room_service.h"

#include <atomic>
#include <functional>
#include <string>

namespace rooms {

class RoomsServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;
        std::size_t maxClients = 1024;
        std::string defaultRegion = "eu";
        std::string advertise;  // the host other processes send clients to; the listening host by default
        std::string redisHost;  // empty: this process keeps its rooms to itself
        int redisPort = 6379;
        double helloSeconds = 10;
        double rate = 2400;
    };
    // Serves until Stop; `ready` gets the bound port. False when it could not start.
    bool Serve(const Options& options, const std::function<void(int)>& ready);
    void Stop() { stop_ = true; }

private:
    std::atomic<bool> stop_{false};
};

}  // namespace rooms
