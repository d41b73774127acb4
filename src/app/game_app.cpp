#include "app/game_app.h"

#include "app/game.h"
#include "app/launch_options.h"
#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "platform/ad_network.h"
#include "platform/services.h"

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

// The home screen is up and the loading view has gone.
bool HomeShown() {
    auto gui = GFramework::GUI::GUIManagerBase::instance();
    return gui && gui->IsShowed(GFramework::GUI::GUIName::GUI_ChoseFishHandler) &&
           !gui->IsShowed(GFramework::GUI::GUIName::GUI_LoadingHandler);
}

// The shown view that takes the back key, highest canvas first ("-" for none): the
// benchmark presses Play only once the home screen is on top.
std::string TopView() {
    auto gui = GFramework::GUI::GUIManagerBase::instance();
    if (!gui) return "-";
    std::string top = "-";
    int order = 0;
    for (auto& h : gui->listHandler) {
        if (!h || h->status != GFramework::GUI::GUIStatus::Showed || !h->guiCanvas || !h->processBackKey) continue;
        if (top == "-" || h->CanvasOrder() > order) {
            top = h->guiName.empty() ? "?" : h->guiName;
            order = h->CanvasOrder();
        }
    }
    return top;
}

void WriteFrameHeader(std::ostream& out) {
    using engine::FrameProfile;
    out << "# at work scene top";
    for (int p = 0; p < FrameProfile::PartCount; ++p)
        out << " ms_" << FrameProfile::PartName(static_cast<FrameProfile::Part>(p));
    for (int c = 0; c < FrameProfile::CountCount; ++c)
        out << ' ' << FrameProfile::CountName(static_cast<FrameProfile::Count>(c));
    out << " ms_decode ms_upload screens\n";
}

void WriteFrameParts(std::ostream& out) {
    using engine::FrameProfile;
    const FrameProfile& profile = FrameProfile::Current();
    for (int p = 0; p < FrameProfile::PartCount; ++p)
        out << ' ' << profile.Seconds(static_cast<FrameProfile::Part>(p)) * 1000;
    for (int c = 0; c < FrameProfile::CountCount; ++c)
        out << ' ' << profile.Counted(static_cast<FrameProfile::Count>(c));
    out << ' ' << profile.FileSeconds() * 1000 << ' ' << profile.UploadSeconds() * 1000;
    // Filled pixels in whole windows.
    int w = 0, h = 0;
    engine::Engine& e = engine::Engine::Current();
    w = e.Screen().width;
    h = e.Screen().height;
    out << ' ' << (w > 0 && h > 0 ? profile.FilledPixels() / (static_cast<double>(w) * h) : 0.0);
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
    bool benchHome = false;
    cli.add_flag("--bench-home", benchHome, "print a line once the home screen is on screen, then quit")->group("");
    // For the frame-time benchmark: each presented frame's time since start, its
    // work time and the scene it showed, one line each; optionally without pacing.
    std::string benchFrames;
    cli.add_option("--bench-frames", benchFrames, "write one line per presented frame to this file")->group("");
    bool benchUncapped = false;
    cli.add_flag("--bench-uncapped", benchUncapped, "run frames as fast as they go")->group("");
    CLI11_PARSE(cli, argc, argv);
    std::unique_ptr<std::ofstream> frameLog;
    if (!benchFrames.empty()) {
        frameLog = std::make_unique<std::ofstream>(benchFrames);
        WriteFrameHeader(*frameLog);
        engine::FrameProfile::SetMeasuresFill(true);
    }

    GameOptions options;
    if (!ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "bad --size '%s'\n", size.c_str());
        return 2;
    }
    options.profileDir = profile;
    options.fullscreen = fullscreen;
    Game game(options);
    if (!game.Boot()) return 1;

    // The renderer presents at the target rate itself, so the time between
    // presents stays even whatever each frame's work; unpaced, frames go at once.
    // Unpaced means not held by the display's refresh either.
    if (engine::Graphics* graphics = game.GetGraphics()) {
        if (benchUncapped) graphics->WaitForRefresh(false);
        else graphics->PacePresents(true);
    }
    const bool rendererPaces = game.GetGraphics() && game.GetGraphics()->PacesPresents();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto next = start;
    bool cardSaid = false;
    while (!game.QuitRequested()) {
        bool viewUp = benchFirstView && LoadingViewShown();
        bool homeUp = benchHome && HomeShown();
        // A full-screen advert card on its way home: said once, for the launch
        // benchmark to tap its close button as a player would.
        bool cardUp = benchHome && !cardSaid && platform::Services::HasCurrent() &&
                      platform::Services::Current().Ads().CurrentCard().has_value();
        auto frameStart = Clock::now();
        game.Frame();
        if (frameLog) {
            auto now = Clock::now();
            const engine::Scene* scene = game.GetEngine().ActiveScene();
            // Work leaves out the wait for the present's moment.
            double work = std::chrono::duration<double>(now - frameStart).count() -
                          engine::FrameProfile::Current().Seconds(engine::FrameProfile::PresentWait);
            *frameLog << std::chrono::duration<double>(now - start).count() << ' ' << work << ' '
                      << (scene ? scene->name : "-") << ' ' << TopView();
            WriteFrameParts(*frameLog);
            *frameLog << '\n';
            if (game.GetEngine().Time().frameCount % 60 == 0) frameLog->flush();
        }
        // The frame that just ran drew the loading view that was already up.
        if (viewUp) {
            std::printf("first-view\n");
            std::fflush(stdout);
            game.RequestQuit();
        }
        if (cardUp) {
            cardSaid = true;
            std::printf("ad-card\n");
            std::fflush(stdout);
        }
        if (homeUp) {
            std::printf("home\n");
            std::fflush(stdout);
            game.RequestQuit();
        }
        int fps = game.GetEngine().TargetFrameRate();
        if (fps <= 0 || benchUncapped || rendererPaces) continue;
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
