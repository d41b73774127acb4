#pragma once
// Puts a laid-out text into the frame's draw list, unrotated: the layout's canvas
// units become window pixels from the box's top-left pixel and the canvas scale.
#include "engine/render/draw_list.h"
#include "engine/text/text.h"

namespace engine {

// `tint` multiplies every glyph's colour (a group's alpha, a fade).
void AppendText(DrawList& list, const SortKey& key, const TextLayout& layout, glm::vec2 topLeftPixels,
                float pixelsPerUnit, const glm::vec4& tint = glm::vec4(1));

}  // namespace engine
