#pragma once
// One picture on its way into an atlas: its name, pixels, what its SVG root says,
// the file it came from (for messages) and, once trimmed, where its pixels sat in
// the canvas it was drawn on.
#include "atlas_image.h"
#include "svg_info.h"

#include <string>

namespace bake {

struct BakeSprite {
    std::string name;
    Surface image;
    SvgInfo info;
    std::string file;
    int trimX = 0, trimY = 0;        // offset of `image` inside its canvas
    int sourceW = 0, sourceH = 0;    // the canvas; 0 until set: the picture's own size
};

}  // namespace bake
