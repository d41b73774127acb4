#pragma once
// Readers for the values written in view and template files: numbers, pairs,
// colours (#rrggbb or #rrggbbaa), booleans, anchor presets and alignments.
// Each returns nothing for a malformed value, so the caller reports where.
#include "engine/ui/layout_group.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);
// One to `count` numbers separated by spaces or commas.
std::optional<std::vector<float>> ParseFloats(std::string_view text, std::size_t minCount, std::size_t maxCount);
std::optional<glm::vec2> ParseVec2(std::string_view text);  // "x y"
std::optional<glm::vec4> ParseColor(std::string_view text);

struct AnchorPreset {
    glm::vec2 min, max;
};
// Named presets (center, top, bottom-left, stretch, stretch-top...) or "x0 y0 x1 y1".
std::optional<AnchorPreset> ParseAnchor(std::string_view text);
std::optional<Alignment> ParseAlignment(std::string_view text);  // upper-left ... lower-right, center
std::string AnchorNames();

}  // namespace engine
