#pragma once
// A test engine on the virtual clock with services on a fresh profile folder, and
// a recorder that tells in which frame a reply came.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace testing_platform {

inline std::filesystem::path FreshProfile() {
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("bladefin-") + (info ? info->name() : "test") + "-" + std::to_string(getpid()) +
                       "-" + std::to_string(counter++);
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

struct ServiceRig {
    engine::VirtualRealClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    std::filesystem::path profile = FreshProfile();
    std::unique_ptr<platform::Services> services;
    std::function<void()> betweenFrames;  // a loopback server's turn, say

    ServiceRig() {
        auto c = std::make_unique<engine::VirtualRealClock>();
        clock = c.get();
        engine = std::make_unique<engine::Engine>(std::move(c));
        engine::Faults::Reset();
    }
    // Builds the services from the profile (settings.json included, if written).
    platform::Services& Start() {
        services = std::make_unique<platform::Services>(*engine, profile.string());
        return *services;
    }
    platform::Services& Start(const platform::Settings& settings) {
        services = std::make_unique<platform::Services>(*engine, profile.string(), settings);
        return *services;
    }
    ~ServiceRig() {
        services.reset();
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(profile, ec);
    }

    std::uint64_t FrameCount() const { return engine->Time().frameCount; }
    void Frame() {
        if (betweenFrames) betweenFrames();
        clock->Advance(1.0 / 60);
        engine->Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until `done` holds, at most `seconds` of virtual time; when
    // `wallClock` is set, waits a little real time per frame so sockets can move.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10, bool wallClock = false) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
            Frame();
            if (wallClock) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
};

// Records each call of a reply callback and the frame it came in.
template <class T> struct Replies {
    engine::Tracked owner;
    ServiceRig* rig = nullptr;
    std::vector<T> values;
    std::vector<std::uint64_t> frames;

    explicit Replies(ServiceRig& r) : rig(&r) {}
    template <class... A> engine::Callback<A...> Callback() {
        return {&owner, [this](A... a) {
                    values.push_back(T{a...});
                    frames.push_back(rig->FrameCount());
                }};
    }
    std::size_t Count() const { return values.size(); }
    T Last() const { return values.back(); }
};

}  // namespace testing_platform
