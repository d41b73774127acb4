#pragma once
// What the atlas bake reads from an SVG's root element: the raster scale
// (data-scale, default 1) and the nine-slice insets (data-slice="left bottom right
// top", in SVG pixels).
#include <array>
#include <string>

namespace bake {

struct SvgInfo {
    float scale = 1;
    std::array<float, 4> slice{0, 0, 0, 0};
};

// Throws std::runtime_error on a file that isn't SVG or a malformed attribute.
SvgInfo ReadSvgInfo(const std::string& path);

}  // namespace bake
