#pragma once
// An engine on a hand-driven real clock, for framework and app tests. Handlers under
// test may advance the clock themselves to stand for slow work.
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class ManualClock final : public engine::RealClock {
public:
    double Seconds() override { return now; }
    double now = 0;
};

struct TestEngine {
    ManualClock* clock;
    std::unique_ptr<engine::Engine> engine;

    explicit TestEngine(std::uint64_t seed = 1) {
        auto c = std::make_unique<ManualClock>();
        clock = c.get();
        engine = std::make_unique<engine::Engine>(std::move(c), nullptr, seed);
        engine::Faults::Reset();
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            clock->now += dt;
            engine->Frame();
        }
    }
    engine::Engine* operator->() { return engine.get(); }
};

// Collects the log lines written while it lives (and keeps them off the terminal).
// It turns the log on for its life: a game started by an earlier test in the same
// process may have turned it off, as release start-up does.
class LogLines {
public:
    LogLines() : wasEnabled_(engine::Log::Enabled()) {
        engine::Log::SetEnabled(true);
        engine::Log::SetQuiet(true);
        engine::Log::SetListener([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
            if (level == engine::LogLevel::Info) infos.emplace_back(text);
        });
    }
    ~LogLines() {
        engine::Log::SetListener(nullptr);
        engine::Log::SetQuiet(false);
        engine::Log::SetEnabled(wasEnabled_);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    std::vector<std::string> errors, warnings, infos;

private:
    bool wasEnabled_;
};

}  // namespace testing_support
