/*
 * Builds one running game in stages and takes it down again in a fixed order. The constructor sets
 * up the clock, engine and audio; Boot adds preferences, services, window, renderer and UI, then
 * loads the first scene. After that Frame drives the engine, and Close pauses it and writes the
 * preferences out. The destructor calls Close itself, so a game that was never closed by hand
 * still saves.
 */
#include "app/game.h"

#include "app/audio/audio_controller.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/graphics.h"
#include "engine/render/sprites.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_file.h"
#include "engine/storage/pref_store.h"
#include "engine/window/window.h"
#include "app/game_service.h"
#include "app/registration.h"
#include "app/save_failure_notice.h"
#include "app/service_hooks_wiring.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/sprite_source.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world_system.h"
#include "platform/services.h"
#include "save/player_prefs_helper.h"

#include <chrono>
#include <future>
#include <filesystem>

namespace bladefin {

// previous_ takes the old current_ before the body replaces it, and the destructor puts it back.
// Games that overlap must therefore be destroyed in reverse order of creation.
Game::Game(GameOptions options) : options_(std::move(options)), previous_(current_) {
    current_ = this;
    if (options_.profileDir.empty()) options_.profileDir = engine::DefaultProfileDir("bladefin");
    if (options_.contentDir.empty()) options_.contentDir = engine::ExecutableDir() + "/content";
    std::unique_ptr<engine::RealClock> clock;
    if (options_.virtualClock) {
        auto vc = std::make_unique<engine::VirtualRealClock>();
        // Ownership moves on to the engine below; this plain pointer stays only so that Frame can
        // advance the clock, and is valid as long as the engine lives.
        virtualClock_ = vc.get();
        clock = std::move(vc);
    } else {
        clock = std::make_unique<engine::SystemRealClock>();
    }
    // Taken before the clock is moved into the engine: the object itself stays where it is, so the
    // date source can keep reading the same clock.
    engine::RealClock& clockRef = *clock;
    std::unique_ptr<engine::DateSource> date;
    if (options_.date) date = std::make_unique<engine::OffsetDateSource>(*options_.date, clockRef);
    std::uint64_t seed = options_.seed;
    // Setting the lowest bit keeps the seed from being 0, which means "pick one": a count of 1000
    // becomes 1001. Pass a nonzero seed to have the same one in every run.
    if (seed == 0) seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
    engine_ = std::make_unique<engine::Engine>(std::move(clock), std::move(date), seed);
    engine_->SetContentDir(options_.contentDir);
    engine_->Screen().Resize(options_.width, options_.height);
    // Headless runs mix on SDL's dummy driver, so they play exactly as windowed ones.
    audio_ = std::make_unique<engine::AudioSystem>(engine_->Clock(), options_.contentDir + "/sound",
                                                   options_.headless ? engine::AudioOutput::Dummy
                                                                     : engine::AudioOutput::Device);
}

Game::~Game() {
    Close();
    // Scenes first (their components may still talk to services), then the rest.
    engine_->Shutdown();
    // The renderer was built on the window, so it goes first.
    graphics_.reset();
    window_.reset();
    services_.reset();
    // The helper was given a plain pointer to the store, so it is cleared before the members are
    // destroyed. prefs_ is null when Boot failed on the content folder.
    if (prefs_) PlayerPrefsHelper::Install(nullptr);
    current_ = previous_;
}

bool Game::Boot() {
    std::error_code ec;
    std::filesystem::create_directories(options_.profileDir, ec);
    if (!std::filesystem::is_directory(options_.contentDir)) {
        engine::Log::Error("No game content in {}", options_.contentDir);
        return false;
    }
    prefs_ = std::make_unique<engine::PrefStore>(options_.profileDir);
    PlayerPrefsHelper::Install(prefs_.get());
    saveNotice_ = std::make_unique<SaveFailureNotice>(*engine_, *prefs_);
    services_ = std::make_unique<platform::Services>(*engine_, options_.profileDir);
    InstallServiceHooks();
    // The atlas indexes are read while the window and its GL driver open.
    auto atlases = std::async(std::launch::async, &engine::Sprites::ReadFolder, options_.contentDir + "/art");
    // A failure to open the window or renderer becomes a false return instead of an exception. On
    // that return the future from std::async still waits in its destructor for the atlas reader to
    // finish.
    try {
        engine::WindowOptions w;
        w.width = options_.width;
        w.height = options_.height;
        w.fullscreen = options_.fullscreen;
        w.headless = options_.headless;
        window_ = std::make_unique<engine::Window>(w);
        window_->Install(*engine_);
        // Only sets a flag, so the frame in progress runs to its end and the main loop decides
        // when to leave.
        window_->CloseRequested().Add(window_.get(), [this] { quitRequested_ = true; });
        // A display that goes away takes the process with it: pause and flush first.
        window_->OnConnectionLost([this] { Close(); });
        graphics_ = std::make_unique<engine::Graphics>(*window_);
        graphics_->SetClearColor({0.02f, 0.18f, 0.36f, 1});
        graphics_->FitPagesToWindow(true);
        graphics_->Install(*engine_);
    } catch (const std::exception& e) {
        engine::Log::Error("No screen to draw on: {}", e.what());
        return false;
    }
    // Waits for the reader thread if it is still busy, and rethrows here anything it threw.
    engine::Sprites::Get().Add(atlases.get());
    // Needs graphics_, and must come before the scene is loaded because it registers the game's
    // classes.
    InstallUi();
    engine::RegisterSceneFolder(*engine_, options_.contentDir + "/scenes");
    engine_->LoadScene("Main");
    return true;
}

namespace {
// The UI finds its pictures in the renderer's atlases.
class AtlasSprites final : public engine::SpriteSource {
public:
    std::optional<engine::SpriteRef> Find(const std::string& name) override {
        const engine::SpriteRef* s = engine::Sprites::Get().Find(name);
        return s ? std::optional<engine::SpriteRef>(*s) : std::nullopt;
    }
};
}  // namespace

void Game::InstallUi() {
    // Static, so a second Game in the same process does not register the classes again, while
    // everything below is set up anew for each game.
    static bool registered = false;
    if (!registered) {
        RegisterGameClasses();
        registered = true;
    }
    engine::SpriteSource::Install(std::make_unique<AtlasSprites>());
    engine::UiSystem& ui = engine::UiSystem::Get(*engine_);
    ui.SetRecordsDrawList(false);
    ui.SetRenderer(graphics_.get());
    engine::UiSystem* uiPtr = &ui;
    graphics_->AddDrawer(&ui, [uiPtr](engine::DrawList& list) { uiPtr->DrawInto(list); });
    engine::WorldSystem::Get(*engine_).Install(*graphics_);
    engine::Button::SetClickSound([] {
        // Looks the service up at each press instead of holding a pointer, so a press without a
        // GameService is simply silent.
        if (auto* service = engine::Engine::Current().FindComponent<GameService>()) service->PlayBtnPress();
    });
}

void Game::Frame() {
    if (virtualClock_) virtualClock_->Advance(1.0 / 60.0);
    engine_->Frame();
    if (saveNotice_) engine::Guard("save failure notice", [this] { saveNotice_->Tick(); });
}

void Game::Close() {
    if (closed_ || !engine_) return;
    // Set before the work, so a repeated call, such as the destructor's after the main loop's,
    // does nothing.
    closed_ = true;
    // A field being edited keeps what was typed, as when a phone's keyboard closes,
    // so the pause's save holds it.
    if (auto* ui = engine::UiSystem::Find(*engine_))
        if (engine::InputField* field = ui->Focused()) field->DeactivateInputField();
    // Pausing comes before the flush so that whatever is stored in response to the pause is
    // written too.
    engine_->SetPaused(true);
    if (prefs_) prefs_->Flush();
}

}  // namespace bladefin
