#pragma once
// Turns a label's UTF-8 text into coloured codepoints. Colour tags
// <color=#rrggbb> or <color=#rrggbbaa> ... </color> nest; a tag that is malformed
// or has no partner is shown as the text it is.
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StyledChar {
    char32_t codepoint = 0;
    glm::vec4 color{1};
};

// Invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// A tag's alpha multiplies the base colour's alpha, so a fading label fades its tags too.
std::vector<StyledChar> ParseRichText(std::string_view text, const glm::vec4& base, bool tags);

}  // namespace engine
