#pragma once
// The whole game around one engine: profile, content, services, window or
// headless drawing, and the scene "Main". The windowed program and the playtest
// are thin shells around it.
#include "engine/core/clock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class AudioSystem;
class Engine;
class Graphics;
class PrefStore;
class VirtualRealClock;
class Window;
}  // namespace engine

namespace platform {
class Services;
}

namespace bladefin {

class SaveFailureNotice;

struct GameOptions {
    std::string profileDir;            // empty: the user's data folder
    std::string contentDir;            // empty: "content" beside the program
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool headless = false;             // no window: drawing only for shots
    bool virtualClock = false;         // every frame is one 60th of a second
    std::uint64_t seed = 0;            // 0: from the clock
    std::optional<engine::SystemTime> date;  // the date the game starts at
};

class Game {
public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Loads content and services and starts the scene "Main". False: the game
    // cannot run (logged).
    bool Boot();
    // One frame; on the virtual clock it first advances one 60th of a second.
    void Frame();
    // The game that is running (null outside one): the quit prompt asks it to close.
    static Game* Current() { return current_; }

    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    // Pause, then flush: what closing the window or SIGTERM does.
    void Close();

    engine::Engine& GetEngine() { return *engine_; }
    engine::Graphics* GetGraphics() { return graphics_.get(); }
    const GameOptions& Options() const { return options_; }

private:
    void InstallUi();

    GameOptions options_;
    engine::VirtualRealClock* virtualClock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    // Declared in the order they are built; destroyed in reverse.
    std::unique_ptr<engine::PrefStore> prefs_;
    std::unique_ptr<platform::Services> services_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Graphics> graphics_;
    std::unique_ptr<SaveFailureNotice> saveNotice_;
    bool quitRequested_ = false;
    bool closed_ = false;
    Game* previous_ = nullptr;
    static inline Game* current_ = nullptr;
};

}  // namespace bladefin
