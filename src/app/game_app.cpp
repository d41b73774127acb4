#include "app/game_app.h"

#include "app/game.h"
#include "app/launch_options.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <thread>

namespace bladefin {
namespace {

bool LoadingViewShown() {
    auto gui = GFramework::GUI::GUIManagerBase::instance();
    return gui && gui->IsShowed(GFramework::GUI::GUIName::GUI_LoadingHandler);
}

}  // namespace

int RunWindowed(int argc, char** argv) {
    CLI::App cli{"Bladefin"};
    std::string profile, size = "1280x720";
    bool fullscreen = false;
    cli.add_option("--profile", profile, "profile folder (default: the user's data folder)");
    cli.add_option("--size", size, "window size WxH");
    cli.add_flag("--fullscreen", fullscreen, "fill the screen");
    bool benchFirstView = false;
    cli.add_flag("--bench-first-view", benchFirstView, "print a line once the loading view is on screen, then quit")
        ->group("");
    // For the frame-time benchmark: each presented frame's time since start, its
    // work time and the scene it showed, one line each; optionally without pacing.
    std::string benchFrames;
    cli.add_option("--bench-frames", benchFrames, "write one line per presented frame to this file")->group("");
    bool benchUncapped = false;
    cli.add_flag("--bench-uncapped", benchUncapped, "run frames as fast as they go")->group("");
    CLI11_PARSE(cli, argc, argv);
    std::unique_ptr<std::ofstream> frameLog;
    if (!benchFrames.empty()) frameLog = std::make_unique<std::ofstream>(benchFrames);

    GameOptions options;
    if (!ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "bad --size '%s'\n", size.c_str());
        return 2;
    }
    options.profileDir = profile;
    options.fullscreen = fullscreen;
    Game game(options);
    if (!game.Boot()) return 1;

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto next = start;
    while (!game.QuitRequested()) {
        bool viewUp = benchFirstView && LoadingViewShown();
        auto frameStart = Clock::now();
        game.Frame();
        if (frameLog) {
            auto now = Clock::now();
            const engine::Scene* scene = game.GetEngine().ActiveScene();
            *frameLog << std::chrono::duration<double>(now - start).count() << ' '
                      << std::chrono::duration<double>(now - frameStart).count() << ' '
                      << (scene ? scene->name : "-") << '\n';
            if (game.GetEngine().Time().frameCount % 60 == 0) frameLog->flush();
        }
        // The frame that just ran drew the loading view that was already up.
        if (viewUp) {
            std::printf("first-view\n");
            std::fflush(stdout);
            game.RequestQuit();
        }
        int fps = game.GetEngine().TargetFrameRate();
        if (fps <= 0 || benchUncapped) continue;
        next += std::chrono::nanoseconds(1'000'000'000 / fps);
        auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;  // late frames don't pile up
    }
    // Closing the window (or SIGTERM) pauses the game, then flushes what it saved.
    game.Close();
    return 0;
}

}  // namespace bladefin
