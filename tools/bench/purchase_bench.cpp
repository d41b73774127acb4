// Measures what a purchase costs now that it reaches the disk before the shop
// shows it: a fish bought with coins (the charge, the item and the choice made
// durable together) on a store in a folder of its own, and the flush alone.
// The document is a played one (forty owned fish, thirty blades and trails,
// the road's reach lists). Prints medians over the runs.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    engine::Log::SetQuiet(true);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bladefin-bench-purchase-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::vector<double> purchase, flush, payout;
    std::size_t documentBytes = 0;
    {
        engine::PrefStore store(folder);
        PlayerPrefsHelper::Install(&store);
        engine::Engine e;
        auto* users = e.CreateObject("UserDataService")->AddComponent<UserDataService>();
        users->Start(&UserDataService::Init);
        e.Frame();
        // A played document: owned and reached items, so the text is of a real size.
        users->Together([&] {
            for (int i = 0; i < 40; ++i) {
                users->UnlockFish("fish" + std::to_string(i), true);
                users->PassProgressFish("fish" + std::to_string(i));
            }
            for (int i = 0; i < 30; ++i) {
                users->UnlockBlade("blade" + std::to_string(i), true);
                users->UnlockTrail("trail" + std::to_string(i), true);
                users->PassProgressBlade("blade" + std::to_string(i));
            }
            users->PlusCoinBalance(1000000);
        });
        documentBytes = users->userData->ToJSonString().size();
        for (int i = 0; i < runs; ++i) {
            const std::string id = "bought" + std::to_string(i);
            auto start = Clock::now();
            users->Together([&] {
                users->MinusCoinBalance(150);
                users->UnlockFish(id, true);
                users->SelectFish(id);
            });
            purchase.push_back(MsSince(start));

            start = Clock::now();
            users->PlusCoinBalance(12);
            payout.push_back(MsSince(start));

            PlayerPrefsHelper::SetInt("BENCH_TOUCH", i);
            start = Clock::now();
            PlayerPrefsHelper::Save();
            flush.push_back(MsSince(start));
        }
        PlayerPrefsHelper::Install(nullptr);
    }
    std::filesystem::remove_all(folder);
    std::printf("purchase flush: %d runs, document %zu bytes\n", runs, documentBytes);
    std::printf("  fish bought with coins (charge, item, choice, one flush): median %.3f ms\n", Median(purchase));
    std::printf("  coins paid (one flush):                                     median %.3f ms\n", Median(payout));
    std::printf("  the store's flush alone:                                    median %.3f ms\n", Median(flush));
    return 0;
}
