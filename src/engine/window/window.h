#pragma once
// The game's window: SDL's video, either a real window ("Bladefin", sized or
// fullscreen) or a headless one on SDL's offscreen driver with the same GL renderer.
// Installed into an engine, it pumps SDL's events each frame into the engine's
// input and screen size, and raises CloseRequested on a window close or SIGTERM.
#include "engine/core/event.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;

struct WindowOptions {
    std::string title = "Bladefin";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool headless = false;
};

// "1280x720" as a size; nothing for anything else.
std::optional<glm::ivec2> ParseWindowSize(const std::string& text);

class Window final : public Tracked {
public:
    // Throws std::runtime_error when SDL can't give a window.
    explicit Window(const WindowOptions& options);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Adds the events system to `engine` and sets its screen size.
    void Install(Engine& engine);
    // What the events system does each frame: drains SDL's queue into `engine`.
    void PumpEvents(Engine& engine);

    Event<>& CloseRequested() { return closeRequested_; }
    // What to do when the display's connection breaks under a real window (the
    // process ends right after): the last chance to save.
    void OnConnectionLost(std::function<void()> action);
    bool CloseWasRequested() const { return closeWasRequested_; }
    bool Headless() const { return headless_; }
    glm::ivec2 Size() const;
    // Between a window and the whole screen (F11 or Alt+Enter); a headless
    // window has no screen to fill and stays as it is.
    void ToggleFullscreen();
    bool Fullscreen() const;
    SDL_Window* Native() const { return window_; }

private:
    void Translate(const SDL_Event& e, Engine& engine);
    int FingerFor(long long sdlFinger, bool create);

    SDL_Window* window_ = nullptr;
    bool headless_ = false;
    bool mouseDown_ = false;
    bool closeWasRequested_ = false;
    std::vector<std::pair<long long, int>> fingers_;  // SDL's finger id to ours (1 and up)
    Event<> closeRequested_;
};

}  // namespace engine
