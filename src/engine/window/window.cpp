#include "engine/window/window.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/window/x11_guard.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace engine {

namespace {

// Mesa's GL drivers keep allocations until exit and are unloaded when SDL's video
// closes, after which leak reports can no longer name them (and so can't be told
// apart from ours). Once opened, video and its GL library stay for the process.
void HoldVideoForTheProcess() {
    static bool held = false;
    if (held) return;
    held = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

std::optional<glm::ivec2> ParseWindowSize(const std::string& text) {
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return std::nullopt;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
    return glm::ivec2{w, h};
}

Window::Window(const WindowOptions& options) : headless_(options.headless) {
    if (headless_) {
        // Override so a stray SDL_VIDEODRIVER in the environment can't open a real window.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // Losing focus must not minimise a fullscreen game: it is not a pause either.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL video couldn't start: ") + SDL_GetError());
    HoldVideoForTheProcess();
    // Drawing is flat and never tests depth: a depth buffer the size of the window
    // would only take memory.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (headless_) flags |= SDL_WINDOW_HIDDEN;
    else flags |= SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("SDL couldn't open a window: " + error);
    }
    // A window destroyed from outside closes the game as a quit request does.
    if (!headless_) OnConnectionLost({});
}

void Window::OnConnectionLost(std::function<void()> action) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!headless_ && driver && std::string_view(driver) == "x11") x11::Guard(std::move(action));
}

Window::~Window() {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);

}

glm::ivec2 Window::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Window::ToggleFullscreen() {
    if (headless_ || !window_) return;
    bool to = !Fullscreen();
    if (SDL_SetWindowFullscreen(window_, to ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warn("The window couldn't change to or from fullscreen: {}", SDL_GetError());
    else
        Log::Info("Fullscreen {}", to ? "on" : "off");
}

bool Window::Fullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::Install(Engine& engine) {
    glm::ivec2 size = Size();
    engine.Screen().Resize(size.x, size.y);
    Engine* target = &engine;
    engine.AddSystem(Phase::Events, this, [this, target] { PumpEvents(*target); });
}

void Window::PumpEvents(Engine& engine) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e, engine);
    // The server refused to draw into the window: it has been destroyed from outside.
    if (x11::TakeWindowGone() && !closeWasRequested_) {
        closeWasRequested_ = true;
        closeRequested_.Invoke();
    }
    // Text comes only while a field is being edited (on a phone this is its keyboard).
    bool wanted = engine.Input().TextInputActive();
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (wanted)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

}  // namespace engine
