// Measures the shop: the cost of opening it from the home screen (the frame that
// shows it, grids built from nothing the first time and refreshed after), and the
// work of each frame while it stands idle with its grids filled and while the
// fish grid is dragged. Runs headless, or in a window with --window (drawing and
// presenting every frame). Prints medians and the 99th percentile.
#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/recycling_grid.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "screens/shop/shop_screen.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

double Timed(bladefin::Game& game) {
    auto start = Clock::now();
    game.Frame();
    return Ms(Clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = argc > 1 ? argv[1] : "";
    bool window = argc > 2 && std::strcmp(argv[2], "--window") == 0;
    engine::Log::SetQuiet(true);
    auto profile = std::filesystem::temp_directory_path() / "bladefin_shop_bench";
    std::filesystem::remove_all(profile);
    {
        engine::PrefStore store(profile.string());
        store.SetInt("IsFinishTutorial", 1);
        store.SetInt("USER_PLAYED_COUNT", 12);
        store.Flush();
    }
    std::ofstream(profile / "settings.json") << R"({"network": false, "ads": "none"})";
    bladefin::GameOptions o;
    o.profileDir = profile.string();
    o.contentDir = content;
    o.headless = !window;
    o.virtualClock = true;
    o.seed = 1;
    bladefin::Game game(o);
    if (!game.Boot()) return 1;
    for (int i = 0; i < 60 * 20; ++i) {
        game.Frame();
        auto gui = GUIManagerBase::instance();
        if (gui && gui->IsShowed(GUIName::GUI_ChoseFishHandler)) break;
    }
    auto gui = GUIManagerBase::instance();
    if (!gui || !gui->IsShowed(GUIName::GUI_ChoseFishHandler)) {
        std::fprintf(stderr, "the home screen never showed\n");
        return 1;
    }
    for (int i = 0; i < 60; ++i) game.Frame();
    // The home screen's own idle frame, for comparison on the same machine.
    std::vector<double> home;
    for (int i = 0; i < 300; ++i) home.push_back(Timed(game));

    // Opening: the first time builds the grids, later times refresh them.
    std::vector<double> firstOpen, reopen;
    for (int round = 0; round < 6; ++round) {
        gui->ShowGUI(GUIName::GUI_ShopHandler, {ShopScreen::Data{round % 2, {}}});
        (round == 0 ? firstOpen : reopen).push_back(Timed(game));
        for (int i = 0; i < 30; ++i) game.Frame();
        gui->HideGUI(GUIName::GUI_ShopHandler);
        gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
        for (int i = 0; i < 30; ++i) game.Frame();
    }
    gui->ShowGUI(GUIName::GUI_ShopHandler, {ShopScreen::Data{0, {}}});
    for (int i = 0; i < 60; ++i) game.Frame();
    auto* shop = gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler);
    if (!shop) return 1;

    std::vector<double> idle;
    for (int i = 0; i < 600; ++i) idle.push_back(Timed(game));

    // Dragging the fish grid up and down, a finger's speed.
    engine::Engine& e = engine::Engine::Current();
    auto& screen = e.Screen();
    glm::vec2 at{screen.width * 0.3f, screen.height * 0.6f};
    std::vector<double> drag;
    for (int pass = 0; pass < 6; ++pass) {
        float dir = pass % 2 ? 1.0f : -1.0f;
        e.Input().Press(0, at);
        drag.push_back(Timed(game));
        glm::vec2 p = at;
        for (int i = 0; i < 40; ++i) {
            p.y += dir * 12;
            e.Input().Move(0, p);
            drag.push_back(Timed(game));
        }
        e.Input().Release(0);
        for (int i = 0; i < 60; ++i) drag.push_back(Timed(game));
    }

    std::printf("home (%s): idle frame median %.3f ms (p99 %.3f)\n", window ? "window" : "headless",
                Percentile(home, 0.5), Percentile(home, 0.99));
    std::printf("shop (%s): first open %.2f ms, reopen median %.2f ms; idle frame median %.3f ms (p99 %.3f); "
                "dragging median %.3f ms (p99 %.3f); %d fish cells built for %zu fish positions\n",
                window ? "window" : "headless", firstOpen[0], Percentile(reopen, 0.5), Percentile(idle, 0.5),
                Percentile(idle, 0.99), Percentile(drag, 0.5), Percentile(drag, 0.99), shop->fishShop->BuiltCount(),
                shop->listFishData.size());
    std::filesystem::remove_all(profile);
    return 0;
}
