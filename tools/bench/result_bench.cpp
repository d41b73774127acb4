// Measures what opening the result screen costs, headless or in a window
// (--window, needs a display): a returning player starts a match, collects seven
// heads, and the match ends; the work of the frame that opens the screen (the
// bar's set-up, the result fish, the heads on its blade) and the longest frame of
// the next three seconds (the intro, the head flight, the slide) are timed against
// the median frame of the match before (the opening frame is the set-up and the
// longest frame until the screen shows); in a window also the time until the screen
// is drawn whole (its pages read in the background meanwhile). Frames are not held
// by the display's refresh. Prints medians over the runs (5 by default) and where
// the last run's opening frame's time went. --in-place shows the screen at once,
// reading its pages in the frame that first draws them, for comparison.
#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"
#include "engine/render/graphics.h"
#include "engine/render/textures.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "engine/ui/ui_system.h"
#include "fish/player_controller.h"
#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "match/game_play_manager.h"
#include "frame_breakdown.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Result {
    double matchFrame = 0, openCall = 0, openFrame = 0, worstAfter = 0, untilWhole = 0;
    std::string breakdown, worstBreakdown, readsAfter;
    bool ok = false;
};

// Where the longest frame timed by RunUntil went.
std::string slowest;
double slowestMs = 0;
// Pages decoded on the frame loop during the frame being run, and while timing
// after the opening, all of them.
std::string frameReads, readsAfter;
bool collectReads = false;
Clock::time_point openedAt;

// Runs frames at 60 a second until `done` holds or the time is up.
template <class F> bool RunUntil(bladefin::Game& game, double seconds, F done, std::vector<double>* work = nullptr) {
    auto start = Clock::now(), next = start;
    while (Clock::now() - start < std::chrono::duration<double>(seconds)) {
        auto t = Clock::now();
        frameReads.clear();
        game.Frame();
        if (work) {
            work->push_back(Ms(Clock::now() - t));
            if (work->back() > slowestMs) {
                slowestMs = work->back();
                slowest = bench::Breakdown(engine::FrameProfile::Current());
                if (!frameReads.empty()) slowest += "; read in place:" + frameReads;
            }
            if (collectReads && !frameReads.empty())
                readsAfter += fmt::format(" at {:.2f} s:{};", std::chrono::duration<double>(t - openedAt).count(), frameReads);
        }
        if (done()) return true;
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    return false;
}

Result One(const std::string& content, bool window, bool inPlace, int run) {
    Result r;
    auto profile = std::filesystem::temp_directory_path() / ("bladefin_result_bench_" + std::to_string(run));
    std::filesystem::remove_all(profile);
    {
        engine::PrefStore store(profile.string());
        store.SetInt("IsFinishTutorial", 1);
        store.SetInt("USER_PLAYED_COUNT", 12);
        store.Flush();
    }
    std::ofstream(profile / "settings.json") << R"({"network": true, "ads": "none"})";
    bladefin::GameOptions o;
    o.profileDir = profile.string();
    o.contentDir = content;
    o.headless = !window;
    o.seed = 1;
    {
        bladefin::Game game(o);
        if (!game.Boot()) return r;
        if (game.GetGraphics()) game.GetGraphics()->WaitForRefresh(false);
        engine::Engine& e = game.GetEngine();
        if (inPlace) engine::UiSystem::Get(e).SetRenderer(nullptr);
        auto shown = [](int id) {
            auto gui = GUIManagerBase::instance();
            return gui && gui->IsShowed(id);
        };
        auto failed = [&](const char* why) {
            std::fprintf(stderr, "run %d: %s\n", run, why);
            return r;
        };
        if (!RunUntil(game, 30, [&] { return shown(GUIName::GUI_ChoseFishHandler); }))
            return failed("the home screen never showed");
        RunUntil(game, 1, [] { return false; });
        // Popups a returning player meets over the home screen go with the back key.
        auto play = engine::UiSystem::Get(e).FindTappable("ChoseFish", "btnPlay");
        for (int i = 0; i < 10 && !play; ++i) {
            e.Input().KeyDown(engine::Key::Escape);
            game.Frame();
            e.Input().KeyUp(engine::Key::Escape);
            RunUntil(game, 1, [] { return false; });
            play = engine::UiSystem::Get(e).FindTappable("ChoseFish", "btnPlay");
        }
        if (!play) return failed("Play can't be tapped");
        e.Input().Press(0, play->center);
        game.Frame();
        e.Input().Release(0);
        auto playing = [] {
            auto d = GamePlayManager::instance();
            return d && d->Player && d->CurState() == GameState::Playing;
        };
        if (!RunUntil(game, 40, playing)) return failed("the match never started");
        std::vector<double> before;
        RunUntil(game, 3, [] { return false; }, &before);
        auto driver = GamePlayManager::instance();
        if (!driver || !driver->Player) return failed("no player in the match");
        // The match's heads, as a player who took seven fish would have them.
        for (const char* id : {"nemo", "turtle", "piranha", "nemo", "pufferfish", "turtle", "nemo"}) {
            driver->Player->listHeadInOrder.push_back(id);
            driver->Player->listFishHeadCollected[id] += 1;
        }
        driver->Player->CloneFish();
        auto t = Clock::now();
        driver->ShowEndGame(false);
        r.openCall = Ms(Clock::now() - t);
        // The screen may wait a frame or two for the views before it to go.
        for (int i = 0; i < 30; ++i) {
            auto frame = Clock::now();
            game.Frame();
            r.openFrame = std::max(r.openFrame, Ms(Clock::now() - frame));
            if (shown(GUIName::GUI_EndGameV2Handler)) break;
        }
        r.openFrame += r.openCall;
        r.breakdown = bench::Breakdown(engine::FrameProfile::Current());
        if (!shown(GUIName::GUI_EndGameV2Handler)) {
            std::fprintf(stderr, "run %d: the result screen did not open\n", run);
            return r;
        }
        auto* handler = GUIManagerBase::instance()->Handler(GUIName::GUI_EndGameV2Handler);
        auto& ui = engine::UiSystem::Get(e);
        auto held = [&] { return handler && handler->guiObject && ui.HoldsBack(*handler->guiObject.Get()); };
        std::vector<double> after;
        slowestMs = 0;
        readsAfter.clear();
        collectReads = true;
        openedAt = t;
        if (held()) RunUntil(game, 3, [&] { return !held(); }, &after);
        r.untilWhole = Ms(Clock::now() - t);
        RunUntil(game, 3, [] { return false; }, &after);
        collectReads = false;
        r.readsAfter = readsAfter;
        r.matchFrame = Median(before);
        r.worstAfter = after.empty() ? 0 : *std::max_element(after.begin(), after.end());
        r.worstBreakdown = slowest;
        r.ok = true;
        game.Close();
    }
    std::filesystem::remove_all(profile);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string content = argc > 2 ? argv[2] : "";
    bool window = false, inPlace = false;
    for (int i = 3; i < argc; ++i) {
        window = window || std::strcmp(argv[i], "--window") == 0;
        inPlace = inPlace || std::strcmp(argv[i], "--in-place") == 0;
    }
    engine::Log::SetQuiet(true);
    engine::Textures::SetReadInPlaceListener([](const std::string& path, double seconds) {
        frameReads += fmt::format(" {} ({:.1f} ms)", std::filesystem::path(path).filename().string(), seconds * 1000);
    });
    std::vector<double> match, call, open, worst, whole;
    std::string breakdown, worstBreakdown, lastReads;
    for (int run = 0; run < runs; ++run) {
        Result r = One(content, window, inPlace, run);
        if (!r.ok) {
            std::fprintf(stderr, "run %d failed\n", run);
            return 1;
        }
        match.push_back(r.matchFrame);
        open.push_back(r.openFrame);
        call.push_back(r.openCall);
        worst.push_back(r.worstAfter);
        whole.push_back(r.untilWhole);
        breakdown = r.breakdown;
        worstBreakdown = r.worstBreakdown;
        lastReads = r.readsAfter;
    }
    std::printf("opening the result screen (%s): the opening frame's work median %.1f ms (of which the screen's "
                "set-up %.1f ms), the longest frame of the next 3 s median %.1f ms, against a match frame's median "
                "%.1f ms; drawn whole %.1f ms after the call; over %d runs\n",
                !window ? "headless" : inPlace ? "window, pages read in place" : "window", Median(open), Median(call), Median(worst), Median(match), Median(whole),
                runs);
    std::printf("  the last run's opening frame: %s\n", breakdown.c_str());
    std::printf("  its longest frame of the next 3 s: %s\n", worstBreakdown.c_str());
    std::printf("  pages it decoded on the frame loop after the opening:%s\n", lastReads.empty() ? " none" : lastReads.c_str());
    return 0;
}
