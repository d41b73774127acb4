#pragma once
// A throw-away sound folder of short generated WAV clips, for audio tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

inline void WriteWav(const std::filesystem::path& path, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50) * 300));
}

// Clips of the given names and lengths, plus a file that is not a sound.
struct SoundFolder {
    std::filesystem::path dir;
    explicit SoundFolder(const std::vector<std::pair<std::string, double>>& clips) {
        // One folder per test: ctest runs the tests side by side.
        dir = std::filesystem::temp_directory_path() /
              (std::string("bladefin_sounds_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (auto& [name, seconds] : clips) WriteWav(dir / (name + ".wav"), seconds);
        std::ofstream(dir / "notes.txt") << "not a sound";
    }
    ~SoundFolder() { std::filesystem::remove_all(dir); }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;
};

}  // namespace testing_support
