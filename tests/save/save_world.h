#pragma once
// A small world for the saved-document tests: an engine on a hand-driven clock and
// date, a fresh preference store installed for the game, the log captured, and a
// user data service on one object.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/pref_store.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace savetest {

using namespace std::chrono;

inline engine::SystemTime Utc(int y, unsigned m, unsigned d, int h = 0, int mi = 0) {
    return time_point_cast<engine::SystemTime::duration>(sys_days{year{y} / m / d} + hours{h} + minutes{mi});
}

class HandClock final : public engine::RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

class HandDate final : public engine::DateSource {
public:
    engine::SystemTime UtcNow() override { return now; }
    engine::SystemTime now;
};

// The log, captured and kept off the terminal.
struct CapturedLog {
    std::vector<std::string> lines;
    CapturedLog() {
        engine::Log::SetQuiet(true);
        engine::Log::SetListener([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~CapturedLog() {
        engine::Log::SetListener(nullptr);
        engine::Log::SetQuiet(false);
    }
    int CountStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
        return n;
    }
};

// One run of the game: a new engine and service over the same store make a restart.
struct GameRun {
    HandClock* clock = nullptr;
    HandDate* date = nullptr;
    std::unique_ptr<engine::Engine> engine;
    UserDataService* service = nullptr;

    explicit GameRun(engine::SystemTime start = Utc(2024, 3, 10, 15)) {
        auto c = std::make_unique<HandClock>();
        auto d = std::make_unique<HandDate>();
        clock = c.get();
        date = d.get();
        date->now = start;
        engine = std::make_unique<engine::Engine>(std::move(c), std::move(d));
        service = engine->CreateObject("UserDataService")->AddComponent<UserDataService>();
    }
    // Runs Init to its end (it finishes at the end of the first frame).
    void Init() {
        service->Start(&UserDataService::Init);
        Frames(1);
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            clock->now += dt;
            engine->Frame();
        }
    }
};

// A fresh in-memory store for the game, put back to none afterwards.
struct InstalledStore {
    engine::PrefStore store;
    InstalledStore() { PlayerPrefsHelper::Install(&store); }
    ~InstalledStore() { PlayerPrefsHelper::Install(nullptr); }
};

}  // namespace savetest
