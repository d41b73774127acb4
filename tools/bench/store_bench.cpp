// Measures one store process under the week's rush: CLIENTS players (100 by
// default), each on a connection of its own, upload a new best again and again
// into one week's node at once, each upload the game's own transaction (read
// the node, build the list with the upload's rules, write it against the version
// read, and on a refusal build it again from what stands). Prints, for SQLite and
// then PostgreSQL: uploads a second, the median and 99th percentile of an
// upload's time from its first read to its landed write, the re-runs (each after
// the game client's short random wait), the
// server's processor seconds, and whether any update was lost (every player's
// last upload must be in the node, and the node's version must count every
// landed write). Each figure is the median of RUNS runs, each on a fresh store.
//
// Every upload lands only once its database has synced it to disk, so the disk's
// sync time bounds the uploads a second on one node; FOLDER puts the databases'
// files elsewhere (a memory file system shows the server without that bound).
//
//   bladefin-bench-store PROGRAM [RUNS] [UPLOADS] [CLIENTS] [FOLDER]
#include "../../tests/servers/postgres_cluster.h"
#include "platform/server_process.h"
#include "platform/store_database.h"
#include "process_stats.h"
#include "services/leaderboard_manager.h"
#include "services/user_point.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;
const char* kNode = "/nodes/leaderboard_week__1_2027";

// Where the databases keep their files: the temporary folder, or FOLDER.
std::filesystem::path gScratchRoot = std::filesystem::temp_directory_path();

std::string Scratch(const std::string& name) {
    auto dir = gScratchRoot / ("bladefin-store-bench-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

struct Figures {
    double uploadsPerSecond = 0;
    double p50 = 0, p99 = 0;  // milliseconds
    double reruns = 0;
    double serverCpu = 0;
    bool lost = false;
    int failures = 0;
};

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// One upload as the game's client makes it (the same rules, the same wait before
// a re-run, the same bound on re-runs); its re-runs, or -1 when it did not land.
int Upload(httplib::Client& client, const UserPoint& me, std::minstd_rand& random) {
    auto read = client.Get(kNode);
    if (!read || read->status != 200) return -1;
    json node = json::parse(read->body, nullptr, false);
    std::uniform_real_distribution<double> draw(0.0, 1.0);
    for (int reruns = 0; reruns <= platform::StoreDatabase::kMostReruns; ++reruns) {
        if (reruns > 0) {
            std::this_thread::sleep_for(
                std::chrono::duration<double>(platform::StoreDatabase::RerunDelaySeconds(reruns, draw(random))));
            auto again = client.Get(kNode);
            if (!again || again->status != 200) return -1;
            node = json::parse(again->body, nullptr, false);
        }
        if (!node.is_object()) return -1;
        auto next = LeaderboardManager::UploadTransaction(node["value"].dump(), me, 1000);
        if (!next) return -1;  // every upload here is a new best: none gives up
        auto put = client.Put(kNode, json{{"version", node["version"]}, {"value", json::parse(*next)}}.dump(),
                              "application/json");
        if (!put) return -1;
        if (put->status == 200) return reruns;
        if (put->status != 409) return -1;
    }
    return -1;
}

Figures Run(const std::string& program, const std::vector<std::string>& args, int uploads, int clients) {
    Figures f;
    platform::ServerProcess store;
    std::string error;
    if (!store.Start(program, args, 20, error)) {
        std::fprintf(stderr, "the store did not start: %s\n", error.c_str());
        f.lost = true;
        return f;
    }
    const double cpuBefore = bench::CpuSeconds(store.Pid());
    std::vector<std::vector<double>> times(static_cast<std::size_t>(clients));
    std::vector<std::int64_t> landed(static_cast<std::size_t>(clients), -1);  // each player's last landed point
    std::atomic<long> reruns{0};
    std::atomic<int> failures{0};
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> pool;
    for (int c = 0; c < clients; ++c)
        pool.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", store.Port());
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);  // as the game's HTTP client does
            client.set_read_timeout(30, 0);
            const std::string id = "player" + std::to_string(c);
            std::minstd_rand random(static_cast<unsigned>(c + 1));
            ++ready;
            while (!go) std::this_thread::yield();
            for (int i = 1; i <= uploads; ++i) {
                const UserPoint me(id, "Fin " + std::to_string(c), "shark", 1000LL * i + c, 63900000000LL + i);
                const auto start = Clock::now();
                const int r = Upload(client, me, random);
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                if (r < 0) {
                    ++failures;
                    continue;
                }
                reruns += r;
                times[static_cast<std::size_t>(c)].push_back(ms);
                landed[static_cast<std::size_t>(c)] = me.Point;
            }
        });
    while (ready < clients) std::this_thread::yield();
    const auto start = Clock::now();
    go = true;
    for (auto& t : pool) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.serverCpu = bench::CpuSeconds(store.Pid()) - cpuBefore;

    std::vector<double> all;
    for (auto& list : times) all.insert(all.end(), list.begin(), list.end());
    f.uploadsPerSecond = static_cast<double>(all.size()) / seconds;
    f.p50 = Percentile(all, 0.50);
    f.p99 = Percentile(all, 0.99);
    f.reruns = static_cast<double>(reruns.load());
    f.failures = failures.load();

    // No update lost: each player's record holds its last upload that landed, and
    // the node's version counts every write that landed. (An upload that gave up
    // after the client's most re-runs is counted apart: the game keeps that best
    // and sends it with the next upload.)
    httplib::Client check("127.0.0.1", store.Port());
    auto read = check.Get(kNode);
    json node = read && read->status == 200 ? json::parse(read->body, nullptr, false) : json();
    std::map<std::string, std::int64_t> points;
    if (node.is_object() && node["value"].is_array())
        for (const json& record : node["value"]) points[record.value("user_id", "")] = record.value("point", -1LL);
    bool whole = node.is_object() && node["version"] == static_cast<long long>(all.size());
    for (int c = 0; c < clients && whole; ++c) {
        auto it = points.find("player" + std::to_string(c));
        const std::int64_t want = landed[static_cast<std::size_t>(c)];
        whole = want < 0 ? it == points.end() : it != points.end() && it->second == want;
    }
    f.lost = !whole;
    store.Stop();
    return f;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Report(const char* backend, const std::vector<Figures>& runs, int uploads, int clients) {
    std::vector<double> rate, p50, p99, reruns, cpu;
    bool lost = false;
    int failures = 0;
    for (const Figures& f : runs) {
        rate.push_back(f.uploadsPerSecond);
        p50.push_back(f.p50);
        p99.push_back(f.p99);
        reruns.push_back(f.reruns);
        cpu.push_back(f.serverCpu);
        lost = lost || f.lost;
        failures += f.failures;
    }
    std::printf(
        "store %-10s %d clients x %d uploads, one node, median of %zu runs: %.0f uploads/s, upload p50 %.1f ms, "
        "p99 %.1f ms, %.0f re-runs (%.2f an upload), server %.2f cpu s; %s\n",
        backend, clients, uploads, runs.size(), Median(rate), Median(p50), Median(p99), Median(reruns),
        Median(reruns) / (static_cast<double>(uploads) * clients), Median(cpu),
        lost ? "UPDATES LOST" : "no update lost");
    std::printf("store %-10s %d of %d uploads gave up after %d re-runs (all runs)\n", backend, failures,
                uploads * clients * static_cast<int>(runs.size()), platform::StoreDatabase::kMostReruns);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [RUNS] [UPLOADS] [CLIENTS]\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    const int uploads = argc > 3 ? std::atoi(argv[3]) : 20;
    const int clients = argc > 4 ? std::atoi(argv[4]) : 100;
    if (argc > 5) gScratchRoot = argv[5];
    std::printf("store files in %s\n", gScratchRoot.c_str());
    bool lost = false;

    std::vector<Figures> sqlite;
    for (int r = 0; r < runs; ++r) {
        std::string data = Scratch("sqlite" + std::to_string(r));
        sqlite.push_back(Run(program, {"--data", data}, uploads, clients));
        lost = lost || sqlite.back().lost;
        std::filesystem::remove_all(data);
    }
    Report("SQLite", sqlite, uploads, clients);

    std::vector<Figures> postgres;
    for (int r = 0; r < runs; ++r) {
        PostgresCluster cluster(Scratch("postgres" + std::to_string(r)));
        if (!cluster.Running()) {
            std::printf("store PostgreSQL: the cluster did not start\n");
            return 1;
        }
        postgres.push_back(Run(program, {"--postgres", cluster.Conninfo(), "--connections", "8"}, uploads, clients));
        lost = lost || postgres.back().lost;
    }
    Report("PostgreSQL", postgres, uploads, clients);
    return lost ? 1 : 0;
}
