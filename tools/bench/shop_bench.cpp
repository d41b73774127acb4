// Measures the shop: the cost of opening it from the home screen (the frame that
// shows it, grids built from nothing the first time and refreshed after; in a
// window also the time until it is drawn whole, its pages read in the background),
// and the work of each frame while it stands idle with its grids filled and while
// the fish grid is dragged. Runs headless, or in a window with --window (drawing
// and presenting every frame, not held by the display's refresh). Each run boots
// the game afresh; prints medians over the runs (5 by default) of each run's
// median, and where the first opening frame's time went. --in-place shows every
// screen at once, reading its pages in the frame that first draws them (as before
// screens waited for their pages), for comparison.
#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/recycling_grid.h"
#include "engine/ui/ui_system.h"
#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "screens/shop/shop_screen.h"
#include "frame_breakdown.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using bench::Median;
using bench::Percentile;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Timed(bladefin::Game& game) {
    auto start = Clock::now();
    game.Frame();
    return Ms(Clock::now() - start);
}

struct Opening {
    double call = 0;        // the call that shows it: the screen's set-up
    double frame = 0;       // the call and the frame that follows
    double untilWhole = 0;  // from the call until it is drawn whole (window)
    double worst = 0;       // the longest frame until then
    std::string breakdown;
};

// Opens the shop on `tab` and runs frames until it is drawn whole.
Opening Open(bladefin::Game& game, int tab) {
    auto gui = GUIManagerBase::instance();
    auto& ui = engine::UiSystem::Get(game.GetEngine());
    Opening o;
    auto start = Clock::now();
    gui->ShowGUI(GUIName::GUI_ShopHandler, {ShopScreen::Data{tab, {}}});
    o.call = Ms(Clock::now() - start);
    o.frame = o.call + Timed(game);
    o.worst = o.frame;
    o.breakdown = bench::Breakdown(engine::FrameProfile::Current());
    auto* handler = gui->Handler(GUIName::GUI_ShopHandler);
    for (int i = 0; i < 600 && handler && handler->guiObject && ui.HoldsBack(*handler->guiObject.Get()); ++i)
        o.worst = std::max(o.worst, Timed(game));
    o.untilWhole = Ms(Clock::now() - start);
    return o;
}

// Where an idle frame's time goes: each part's median over a second of frames,
// with the draw calls and the pixels filled (every layer counted) against the
// window's own.
std::string IdleParts(bladefin::Game& game) {
    using engine::FrameProfile;
    engine::FrameProfile::SetMeasuresFill(true);
    std::vector<std::vector<double>> parts(FrameProfile::PartCount);
    std::vector<double> calls, filled;
    for (int i = 0; i < 60; ++i) {
        game.Frame();
        const FrameProfile& p = FrameProfile::Current();
        for (int k = 0; k < FrameProfile::PartCount; ++k) parts[k].push_back(p.Seconds(static_cast<FrameProfile::Part>(k)) * 1000);
        calls.push_back(p.Counted(FrameProfile::DrawCalls));
        filled.push_back(p.FilledPixels());
    }
    engine::FrameProfile::SetMeasuresFill(false);
    std::string out;
    for (int k = 0; k < FrameProfile::PartCount; ++k)
        if (double ms = Median(parts[k]); ms >= 0.05) out += fmt::format("{} {:.2f}, ", FrameProfile::PartName(static_cast<FrameProfile::Part>(k)), ms);
    auto& screen = game.GetEngine().Screen();
    const double window = static_cast<double>(screen.width) * screen.height;
    out += fmt::format("{:.0f} draw calls, {:.2f} million pixels filled ({:.1f} times the window)", Median(calls),
                       Median(filled) / 1e6, window > 0 ? Median(filled) / window : 0);
    return out;
}

struct Run {
    double home = 0, firstCall = 0, firstOpen = 0, firstWhole = 0, firstWorst = 0, reopen = 0, reopenWhole = 0, reopenWorst = 0;
    double idle = 0, idleP99 = 0, drag = 0, dragP99 = 0;
    int built = 0;
    std::size_t fish = 0;
    std::string firstBreakdown, reopenBreakdown, idleBreakdown;
    bool ok = false;
};

Run One(const std::string& content, bool window, bool inPlace, int run) {
    Run r;
    auto profile = std::filesystem::temp_directory_path() / ("bladefin_shop_bench_" + std::to_string(run));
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
    {
        bladefin::Game game(o);
        if (!game.Boot()) return r;
        // The work of a frame, not the display's refresh.
        if (game.GetGraphics()) game.GetGraphics()->WaitForRefresh(false);
        if (inPlace) engine::UiSystem::Get(game.GetEngine()).SetRenderer(nullptr);
        auto gui = GUIManagerBase::instance();
        for (int i = 0; i < 60 * 20; ++i) {
            game.Frame();
            if (gui && gui->IsShowed(GUIName::GUI_ChoseFishHandler)) break;
        }
        gui = GUIManagerBase::instance();
        if (!gui || !gui->IsShowed(GUIName::GUI_ChoseFishHandler)) {
            std::fprintf(stderr, "the home screen never showed\n");
            return r;
        }
        for (int i = 0; i < 60; ++i) game.Frame();
        // The home screen's own idle frame, for comparison on the same machine.
        std::vector<double> home;
        for (int i = 0; i < 300; ++i) home.push_back(Timed(game));
        r.home = Median(home);

        // Opening: the first time builds the grids, later times refresh them.
        std::vector<double> reopen, reopenWhole, reopenWorst;
        for (int round = 0; round < 6; ++round) {
            Opening opened = Open(game, round % 2);
            if (round == 0) {
                r.firstOpen = opened.frame;
                r.firstCall = opened.call;
                r.firstWhole = opened.untilWhole;
                r.firstWorst = opened.worst;
                r.firstBreakdown = opened.breakdown;
            } else {
                reopen.push_back(opened.frame);
                reopenWhole.push_back(opened.untilWhole);
                reopenWorst.push_back(opened.worst);
                if (round == 1) r.reopenBreakdown = opened.breakdown;
            }
            for (int i = 0; i < 30; ++i) game.Frame();
            gui->HideGUI(GUIName::GUI_ShopHandler);
            gui->ShowGUI(GUIName::GUI_ChoseFishHandler);
            for (int i = 0; i < 30; ++i) game.Frame();
        }
        r.reopen = Median(reopen);
        r.reopenWhole = Median(reopenWhole);
        r.reopenWorst = Median(reopenWorst);
        gui->ShowGUI(GUIName::GUI_ShopHandler, {ShopScreen::Data{0, {}}});
        for (int i = 0; i < 60; ++i) game.Frame();
        auto* shop = gui->GetGUI<ShopScreen>(GUIName::GUI_ShopHandler);
        if (!shop) return r;

        std::vector<double> idle;
        for (int i = 0; i < 600; ++i) idle.push_back(Timed(game));
        r.idle = Median(idle);
        r.idleBreakdown = IdleParts(game);
        r.idleP99 = Percentile(idle, 0.99);

        // Dragging the fish grid up and down, a finger's speed.
        engine::Engine& e = game.GetEngine();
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
        r.drag = Median(drag);
        r.dragP99 = Percentile(drag, 0.99);
        r.built = shop->fishShop->BuiltCount();
        r.fish = shop->listFishData.size();
        r.ok = true;
        game.Close();
    }
    std::filesystem::remove_all(profile);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::string content = argc > 1 ? argv[1] : "";
    bool window = false, inPlace = false;
    int runs = 5;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0) window = true;
        else if (std::strcmp(argv[i], "--in-place") == 0) inPlace = true;
        else runs = std::max(1, std::atoi(argv[i]));
    }
    engine::Log::SetQuiet(true);
    std::vector<Run> all;
    for (int run = 0; run < runs; ++run) {
        Run r = One(content, window, inPlace, run);
        if (!r.ok) {
            std::fprintf(stderr, "run %d failed\n", run);
            return 1;
        }
        all.push_back(r);
    }
    auto med = [&](double Run::*field) {
        std::vector<double> v;
        for (const Run& r : all) v.push_back(r.*field);
        return Median(v);
    };
    const char* where = !window ? "headless" : inPlace ? "window, pages read in place" : "window";
    std::printf("home (%s): idle frame median %.3f ms\n", where, med(&Run::home));
    std::printf("shop (%s): first open %.2f ms (set-up %.2f ms, then the frame; drawn whole after %.1f ms, longest frame until then %.2f ms); "
                "reopen %.2f ms (whole after %.1f ms, longest %.2f ms); idle frame %.3f ms (p99 %.3f); "
                "dragging %.3f ms (p99 %.3f); %d fish cells built for %zu fish positions; medians of %d runs\n",
                where, med(&Run::firstOpen), med(&Run::firstCall), med(&Run::firstWhole), med(&Run::firstWorst), med(&Run::reopen),
                med(&Run::reopenWhole), med(&Run::reopenWorst), med(&Run::idle), med(&Run::idleP99), med(&Run::drag),
                med(&Run::dragP99), all.front().built, all.front().fish, runs);
    std::printf("  first opening frame of the last run: %s\n", all.back().firstBreakdown.c_str());
    std::printf("  a later opening frame of the last run: %s\n", all.back().reopenBreakdown.c_str());
    std::printf("  an idle frame of the last run, medians: %s\n", all.back().idleBreakdown.c_str());
    return 0;
}
