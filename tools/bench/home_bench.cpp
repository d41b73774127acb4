// Measures a returning player's launch to the home screen in real time, headless,
// against the start-up's own fixed waits (about 3.5 s), and resident memory at
// the home screen. Prints medians over several runs.
#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

double Resident(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string content = argc > 2 ? argv[2] : "";
    engine::Log::SetQuiet(true);
    std::vector<double> launch, rss, anon;
    for (int run = 0; run < runs; ++run) {
        auto profile = std::filesystem::temp_directory_path() / ("bladefin_home_bench_" + std::to_string(run));
        std::filesystem::remove_all(profile);
        {
            engine::PrefStore store(profile.string());
            store.SetInt("IsFinishTutorial", 1);
            store.SetInt("USER_PLAYED_COUNT", 12);
            store.Flush();
        }
        // Offline, the app-open ad is skipped at once (it would otherwise show for
        // its own length), so what is measured is start-up's work beside its waits.
        std::ofstream(profile / "settings.json") << R"({"network": false})";
        bladefin::GameOptions o;
        o.profileDir = profile.string();
        o.contentDir = content;
        o.headless = true;
        o.seed = 1;
        auto start = std::chrono::steady_clock::now();
        bladefin::Game game(o);
        if (!game.Boot()) return 1;
        auto next = start;
        bool home = false;
        while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
            game.Frame();
            auto gui = GFramework::GUI::GUIManagerBase::instance();
            if (gui && gui->IsShowed(GFramework::GUI::GUIName::GUI_ChoseFishHandler)) {
                home = true;
                break;
            }
            next += std::chrono::microseconds(16667);  // the game's 60 frames a second
            std::this_thread::sleep_until(next);
        }
        if (!home) {
            std::fprintf(stderr, "the home screen never showed\n");
            return 1;
        }
        launch.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        rss.push_back(Resident("VmRSS:"));
        anon.push_back(Resident("RssAnon:"));
        std::filesystem::remove_all(profile);
    }
    double median = Median(launch);
    std::printf("launch to the home screen (returning player): median %.3f s, %.3f s beyond the 3.5 s of fixed waits, over %d runs\n",
                median, median - 3.5, runs);
    std::printf("resident memory at the home screen: median %.1f MiB (of which private %.1f MiB)\n", Median(rss), Median(anon));
    return 0;
}
