#pragma once
// Options and profile folders for tests that run the whole game headless on the
// virtual clock against the built content.
#include "app/game.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace testing_support {

inline bladefin::GameOptions HeadlessGame(const std::filesystem::path& profile, std::uint64_t seed = 5) {
    bladefin::GameOptions o;
    o.profileDir = profile.string();
    o.contentDir = BLADEFIN_CONTENT_DIR;
    o.headless = true;
    o.virtualClock = true;
    o.seed = seed;
    return o;
}

// An empty profile folder of this test process, made anew.
inline std::filesystem::path FreshProfile(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("bladefin_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace testing_support
