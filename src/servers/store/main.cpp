// bladefin-store: keeps the weekly leaderboard's nodes for the game.
//
//   bladefin-store [--host 127.0.0.1] [--port N] [--data DIR]
//   bladefin-store --postgres "host=... dbname=..." [--connections N]
//
// It listens on loopback unless told otherwise, prints "listening on HOST:PORT"
// on standard output once it does, logs to standard error and ends cleanly on
// SIGTERM or SIGINT.
#include "nodes.h"
#include "store_server.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    CLI::App app{"Keeps the weekly leaderboard's nodes for the game, over HTTP."};
    std::string host = "127.0.0.1";
    int port = 0;
    std::string dataDir = ".";
    std::string postgres;
    int connections = 8;
    app.add_option("--host", host, "address to listen on (loopback unless told otherwise)");
    app.add_option("--port", port, "port to listen on (0: any free one)")->check(CLI::Range(0, 65535));
    app.add_option("--data", dataDir, "folder of the SQLite file (the default store)");
    app.add_option("--postgres", postgres,
                   "keep the nodes in PostgreSQL instead: a libpq connection string without its password "
                   "(give that by PGPASSWORD or a password file)");
    app.add_option("--connections", connections, "PostgreSQL connections to keep")->check(CLI::Range(1, 64));
    CLI11_PARSE(app, argc, argv);

    // Signals are taken by one thread of their own, so the server's threads never see them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::string error;
    std::unique_ptr<store::Nodes> nodes =
        postgres.empty() ? store::OpenSqlite(dataDir, error) : store::OpenPostgres(postgres, connections, error);
    if (!nodes) {
        fmt::print(stderr, "bladefin-store: the database could not be opened: {}\n", error);
        return 1;
    }
    store::StoreServer server(*nodes);
    std::thread waiter([&] {
        int got = 0;
        sigwait(&signals, &got);
        if (got != SIGUSR1) fmt::print(stderr, "bladefin-store: stopping\n");
        server.Stop();
    });
    const bool served = server.Serve(host, port, [&](int bound) {
        std::printf("listening on %s:%d\n", host.c_str(), bound);
        std::fflush(stdout);
        fmt::print(stderr, "bladefin-store: {} on {}:{}\n", postgres.empty() ? "SQLite" : "PostgreSQL", host, bound);
    });
    pthread_kill(waiter.native_handle(), SIGUSR1);
    waiter.join();
    if (!served) {
        fmt::print(stderr, "bladefin-store: could not listen on {}:{}\n", host, port);
        return 1;
    }
    return 0;
}
