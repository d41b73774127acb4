// Measures the room server with one room of eight clients on loopback, the
// game's shape of traffic: every client sends a move event (seven values, as the
// fish's move message) to all at 60 a second, for SECONDS. Prints the events a
// second carried (deliveries, each receiver counted), the latency from send to
// delivery (median and 99th percentile; the clients run in this one process,
// serviced in turn, so this includes their own loop), and the server's resident
// memory and share of a core over the run. Then a flood: every client sends as
// fast as the server takes them (32 of its own in flight), for the events a
// second one room sustains.
// With ROOMS above 1, that many such rooms at once on one server (no flood).
// Each figure is the median of RUNS runs, each on a fresh server.
//
//   bladefin-bench-rooms PROGRAM [RUNS] [SECONDS] [ROOMS]
#include "../../tests/servers/rooms_test_client.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace rooms_test;
using Clock = std::chrono::steady_clock;

struct Server {
    pid_t pid = -1;
    int port = -1;
    explicit Server(const std::string& program) {
        int out[2];
        if (pipe(out) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], 1);
            close(out[0]);
            close(out[1]);
            freopen("/dev/null", "w", stderr);
            // No limit on a client's rate: the flood measures the server, not its limit.
            execl(program.c_str(), program.c_str(), "--port", "0", "--rate", "0", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        FILE* in = fdopen(out[0], "r");
        char line[256];
        if (in && std::fgets(line, sizeof line, in)) {
            std::string text = line;
            if (auto colon = text.rfind(':'); colon != std::string::npos) port = std::stoi(text.substr(colon + 1));
        }
    }
    ~Server() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    // Resident memory, KiB.
    long RssKiB() const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
        return -1;
    }
    // User and system time so far, seconds.
    double CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        std::istringstream rest(text.substr(text.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i)
            if (i == 14 || i == 15) ticks += std::stod(field);
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
};

double Now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

struct Run {
    double paced = 0, p50 = 0, p99 = 0, cpu = 0, flood = 0;
    long rss = 0;
};

std::vector<Val> Move(double sent) {
    return {std::string("u0123456789abcdef"), V2{0.6f, 0.8f}, 0.9f, V2{12.5f, -3.25f}, 0.9f, 6.5f, sent};
}

// Counts deliveries and, for moves stamped with a send time, their latencies.
int Collect(std::vector<std::unique_ptr<Client>>& clients, std::vector<double>* latencies) {
    int got = 0;
    bool first = true;
    for (auto& c : clients)
        for (auto& f : c->Poll(std::exchange(first, false))) {
            if (f.type != kEvent) continue;
            ++got;
            if (!latencies) continue;
            In in = f.Body();
            in.U16(), in.U8(), in.U8();
            auto values = in.Values();
            if (values.size() == 7)
                if (auto* sent = std::get_if<double>(&values[6])) latencies->push_back(Now() - *sent);
        }
    return got;
}

Run Once(const std::string& program, double seconds, int rooms) {
    Run run;
    Server server(program);
    if (server.port <= 0) return run;
    std::vector<std::unique_ptr<Client>> clients;
    for (int r = 0; r < rooms; ++r)
        for (int i = 0; i < 8; ++i) {
            clients.push_back(std::make_unique<Client>(server.port));
            clients.back()->Hello("bench " + std::to_string(i));
            const std::string code = std::to_string(100000 + r);
            Frame joined = i == 0 ? clients.back()->Create(code) : clients.back()->Join(code);
            if (joined.type != kJoined) return run;
        }
    for (auto& c : clients) c->Drain(0.05);

    // Paced: 60 moves a second from each client.
    std::vector<double> latencies;
    const double cpu0 = server.CpuSeconds();
    const double start = Now();
    double next = start;
    int delivered = 0;
    while (Now() - start < seconds) {
        if (Now() >= next) {
            for (auto& c : clients) c->Raise(44, 1, Move(Now()));
            next += 1.0 / 60;
        }
        delivered += Collect(clients, &latencies);
        usleep(200);
    }
    const double wall = Now() - start;
    for (double end = Now() + 0.5; Now() < end;) delivered += Collect(clients, &latencies);
    run.cpu = (server.CpuSeconds() - cpu0) / wall;
    run.paced = delivered / wall;
    run.rss = server.RssKiB();
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        run.p50 = latencies[latencies.size() / 2];
        run.p99 = latencies[latencies.size() * 99 / 100];
    }

    if (rooms > 1) return run;
    // Flood, for a third of the time: each client keeps 32 of its own events in
    // flight (sent, not yet back to itself), so the server sets the pace.
    const double floodStart = Now();
    long flooded = 0;
    std::vector<int> inFlight(clients.size(), 0);
    while (Now() - floodStart < seconds / 3) {
        for (std::size_t i = 0; i < clients.size(); ++i)
            for (; inFlight[i] < 32; ++inFlight[i]) clients[i]->Raise(44, 1, Move(0));
        for (std::size_t i = 0; i < clients.size(); ++i)
            for (auto& f : clients[i]->Poll()) {
                if (f.type != kEvent) continue;
                ++flooded;
                if (f.Body().U16() == clients[i]->actor) --inFlight[i];
            }
    }
    run.flood = static_cast<double>(flooded) / (Now() - floodStart);
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [RUNS] [SECONDS]\n", argv[0]);
        return 2;
    }
    enet_initialize();
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const double seconds = argc > 3 ? std::atof(argv[3]) : 10;
    const int rooms = argc > 4 ? std::max(1, std::atoi(argv[4])) : 1;
    std::vector<double> paced, p50, p99, cpu, rss, flood;
    for (int i = 0; i < runs; ++i) {
        Run r = Once(argv[1], seconds, rooms);
        paced.push_back(r.paced), p50.push_back(r.p50 * 1000), p99.push_back(r.p99 * 1000);
        cpu.push_back(r.cpu * 100), rss.push_back(static_cast<double>(r.rss) / 1024), flood.push_back(r.flood);
        std::printf("run %d: %.0f events/s paced, p50 %.2f ms, p99 %.2f ms, %.2f%% of a core, %.1f MiB, %.0f events/s flooded\n", i + 1,
                    r.paced, r.p50 * 1000, r.p99 * 1000, r.cpu * 100, static_cast<double>(r.rss) / 1024, r.flood);
    }
    std::printf("rooms, %d room(s) of 8 for %.0f s, median of %d: %.0f events/s delivered at 60 moves/s a client, latency p50 %.2f ms p99 %.2f ms, "
                "server %.2f%% of a core and %.1f MiB resident",
                rooms, seconds, runs, Median(paced), Median(p50), Median(p99), Median(cpu), Median(rss));
    if (rooms == 1) std::printf("; flooded: %.0f events/s", Median(flood));
    std::printf("\n");
    enet_deinitialize();
    return 0;
}
