#include "app/game.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/scene_file.h"

#include <chrono>
#include <filesystem>

namespace bladefin {

Game::Game(GameOptions options) : options_(std::move(options)) {
    if (options_.profileDir.empty()) options_.profileDir = engine::DefaultProfileDir("bladefin");
    if (options_.contentDir.empty()) options_.contentDir = engine::ExecutableDir() + "/content";
    std::unique_ptr<engine::RealClock> clock;
    if (options_.virtualClock) {
        auto vc = std::make_unique<engine::VirtualRealClock>();
        virtualClock_ = vc.get();
        clock = std::move(vc);
    } else {
        clock = std::make_unique<engine::SystemRealClock>();
    }
    engine::RealClock& clockRef = *clock;
    std::unique_ptr<engine::DateSource> date;
    if (options_.date) date = std::make_unique<engine::OffsetDateSource>(*options_.date, clockRef);
    std::uint64_t seed = options_.seed;
    if (seed == 0) seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
    engine_ = std::make_unique<engine::Engine>(std::move(clock), std::move(date), seed);
    engine_->SetContentDir(options_.contentDir);
    engine_->Screen().Resize(options_.width, options_.height);
}

Game::~Game() { Close(); }

bool Game::Boot() {
    std::error_code ec;
    std::filesystem::create_directories(options_.profileDir, ec);
    if (!std::filesystem::is_directory(options_.contentDir)) {
        engine::Log::Error("No game content in {}", options_.contentDir);
        return false;
    }
    engine::RegisterSceneFolder(*engine_, options_.contentDir + "/scenes");
    engine_->LoadScene("Main");
    return true;
}

void Game::Frame() {
    if (virtualClock_) virtualClock_->Advance(1.0 / 60.0);
    engine_->Frame();
}

void Game::Close() {
    if (closed_ || !engine_) return;
    closed_ = true;
    engine_->SetPaused(true);
}

}  // namespace bladefin
