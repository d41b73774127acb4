#pragma once
// A picture held in memory as 8-bit RGBA rows (a read-back frame, a loaded PNG),
// with PNG reading and writing.
#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom

    glm::u8vec4 At(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

std::optional<Bitmap> LoadPng(const std::string& path);
bool SavePng(const Bitmap& image, const std::string& path);

}  // namespace engine
