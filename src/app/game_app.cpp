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
    CLI11_PARSE(cli, argc, argv);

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
    auto next = Clock::now();
    while (!game.QuitRequested()) {
        bool viewUp = benchFirstView && LoadingViewShown();
        game.Frame();
        // The frame that just ran drew the loading view that was already up.
        if (viewUp) {
            std::printf("first-view\n");
            std::fflush(stdout);
            game.RequestQuit();
        }
        int fps = game.GetEngine().TargetFrameRate();
        if (fps <= 0) continue;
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
