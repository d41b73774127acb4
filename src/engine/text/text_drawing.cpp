#include "engine/text/text_drawing.h"

#include <cmath>

namespace engine {

void AppendText(DrawList& list, const SortKey& key, const TextLayout& layout, glm::vec2 topLeftPixels,
                float pixelsPerUnit, const glm::vec4& tint) {
    // Glyphs were rasterised for whole pixels; a whole-pixel origin keeps them sharp.
    glm::vec2 origin{std::round(topLeftPixels.x), std::round(topLeftPixels.y)};
    for (const GlyphQuad& q : layout.quads) {
        glm::vec2 a = origin + q.min * pixelsPerUnit, b = origin + q.max * pixelsPerUnit;
        glm::vec2 corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
        list.AddQuad(key, q.texture, corners, q.uv, q.color * tint);
    }
}

}  // namespace engine
