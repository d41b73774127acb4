// bladefin-rooms: the online rooms where players meet and play together.
//
//   bladefin-rooms [--host 127.0.0.1] [--port N] [--region eu]
//   bladefin-rooms --redis HOST:PORT [--advertise HOST]   (several processes, one region)
//
// UDP on loopback unless told otherwise. It prints "listening on HOST:PORT" on
// standard output once bound, logs to standard error and ends cleanly on SIGTERM
// or SIGINT. docs/rooms-protocol.md describes what it speaks.
#include "room_service.h"
#include "rooms_server.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    CLI::App app{"The online rooms where players of the game meet and play together, over UDP."};
    rooms::RoomsServer::Options options;
    std::string redis;
    app.add_option("--host", options.host, "address to listen on (loopback unless told otherwise)");
    app.add_option("--port", options.port, "UDP port to listen on (0: any free one)")->check(CLI::Range(0, 65535));
    app.add_option("--region", options.defaultRegion, "the region of a client that asks for the best one")
        ->check([](const std::string& r) { return rooms::RoomService::IsRegion(r) ? "" : "unknown region " + r; });
    app.add_option("--max-clients", options.maxClients, "connections to accept at once")->check(CLI::Range(1, 4000));
    app.add_option("--redis", redis, "share the room list, codes and presence with other processes in this Redis (HOST:PORT)");
    app.add_option("--advertise", options.advertise, "the host other processes send clients to (the listening host by default)");
    app.add_option("--hello-seconds", options.helloSeconds, "drop a client that has not said hello by then")
        ->check(CLI::Range(0.1, 600.0));
    app.add_option("--rate", options.rate, "messages a second one client may send on average (0: no limit)")
        ->check(CLI::Range(0.0, 1e6));
    CLI11_PARSE(app, argc, argv);
    if (!redis.empty()) {
        auto colon = redis.rfind(':');
        int port = colon == std::string::npos ? 0 : std::atoi(redis.c_str() + colon + 1);
        if (colon == 0 || port <= 0 || port > 65535) {
            fmt::print(stderr, "bladefin-rooms: --redis wants HOST:PORT\n");
            return 2;
        }
        options.redisHost = redis.substr(0, colon);
        options.redisPort = port;
    }

    // Signals are taken by one thread of their own; the serving loop only sees a flag.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    rooms::RoomsServer server;
    std::thread waiter([&] {
        int got = 0;
        sigwait(&signals, &got);
        if (got != SIGUSR1) fmt::print(stderr, "bladefin-rooms: stopping\n");
        server.Stop();
    });
    const bool served = server.Serve(options, [&](int bound) {
        std::printf("listening on %s:%d\n", options.host.c_str(), bound);
        std::fflush(stdout);
        fmt::print(stderr, "bladefin-rooms: serving on {}:{}{}\n", options.host, bound,
                   options.redisHost.empty() ? "" : " with the shared room list in Redis");
    });
    pthread_kill(waiter.native_handle(), SIGUSR1);
    waiter.join();
    if (!served) {
        fmt::print(stderr, "bladefin-rooms: could not listen on {}:{}\n", options.host, options.port);
        return 1;
    }
    return 0;
}
