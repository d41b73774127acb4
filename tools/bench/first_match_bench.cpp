// Measures the first match headless, where a fresh profile goes after start-up
// (the first tutorial match, its overlay and prompts): frames per second over 60 s
// of virtual time with the message popup opened and closed every second over it
// (tweens, text and layout all run), and resident memory one second after start.
// Prints medians over several runs.
#include "app/game.h"
#include "app/views/message_popup.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A line of /proc/self/status in MiB: "VmRSS:" (all resident pages) or
// "RssAnon:" (the process's own, without shared libraries such as the GL driver).
double ResidentMiB(const std::string& field = "VmRSS:") {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024.0;
    return 0;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string content = argc > 2 ? argv[2] : "";
    engine::Log::SetQuiet(true);
    std::vector<double> fps, rss, anon;
    int lastShown = 0;
    for (int run = 0; run < runs; ++run) {
        auto profile = std::filesystem::temp_directory_path() / ("bladefin_bench_" + std::to_string(run));
        std::filesystem::remove_all(profile);
        bladefin::GameOptions o;
        o.profileDir = profile.string();
        o.contentDir = content;
        o.headless = true;
        o.virtualClock = true;
        o.seed = 1;
        bladefin::Game game(o);
        if (!game.Boot()) return 1;
        for (int i = 0; i < 60; ++i) game.Frame();  // one second: start-up is on its way to the first match
        rss.push_back(ResidentMiB());
        anon.push_back(ResidentMiB("RssAnon:"));
        auto gui = GFramework::GUI::GUIManagerBase::instance();
        MessagePopup::Data data;
        data.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
        data.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
        data.OnCloseAction = engine::Callback<>(nullptr, [] {});
        const int frames = 60 * 60;
        int shown = 0;
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            if (i % 60 == 0) {
                if ((i / 60) % 2 == 0)
                    gui->ShowGUI(GFramework::GUI::GUIName::GUI_MessagePopupHandler, {data});
                else
                    gui->HideGUI(GFramework::GUI::GUIName::GUI_MessagePopupHandler);
            }
            game.Frame();
            if (gui->IsShowed(GFramework::GUI::GUIName::GUI_MessagePopupHandler)) ++shown;
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        fps.push_back(frames / seconds);
        lastShown = shown;
        if (shown == 0) {
            std::fprintf(stderr, "the message popup never showed: the run measured nothing\n");
            return 1;
        }
        std::filesystem::remove_all(profile);
    }
    std::printf("first match headless, frames per second (60 s virtual, popup every second): median %.0f over %d runs\n",
                Median(fps), runs);
    std::printf("resident memory one second after start: median %.1f MiB (of which private %.1f MiB)\n", Median(rss),
                Median(anon));
    std::printf("frames with the popup fully shown: %d of %d in the last run\n", lastShown, 3600);
    return engine::Faults::Count() == 0 ? 0 : 1;
}
