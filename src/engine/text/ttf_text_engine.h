#pragma once
// The text engine of the game, on SDL_ttf: picks a face per character along the
// family's fallback list (SDL_ttf has no fallback of its own), wraps at spaces or
// between CJK characters, aligns, spaces lines, applies colour tags, outlines with
// a second handle and optionally shrinks the text to fit its box.
#include "engine/text/font_table.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class TtfTextEngine final : public TextEngine {
public:
    // Reads `fontsDir`/fonts.json; throws std::runtime_error if the table or a font can't be read.
    explicit TtfTextEngine(const std::string& fontsDir);

    TextLayout Layout(const std::string& text, const TextStyle& style, glm::vec2 box, float pixelsPerUnit) override;

    // The file name of the face that draws `codepoint` in `family`.
    std::string FaceFor(const std::string& family, char32_t codepoint);
    const GlyphCache& Glyphs() const { return glyphs_; }

private:
    struct Item {
        char32_t codepoint;
        glm::vec4 color;
        int font;
        int advance;
        int kerning;  // added before this item, against the previous one
    };
    struct Line {
        std::size_t begin, end;  // items, end exclusive, trailing spaces left out
        int width;
    };
    struct Pass {
        std::vector<Item> items;
        std::vector<Line> lines;
        FontMetrics metrics;
        int width = 0, height = 0, lineAdvance = 0;
    };

    const std::vector<int>& FamilyFonts(const std::string& family);
    int PickFont(const std::vector<int>& fonts, char32_t codepoint);
    Pass Measure(const std::vector<StyledChar>& chars, const std::vector<int>& fonts, int pixelSize, float lineSpacing,
                 bool wrap, int maxWidth);
    static std::vector<Line> BreakLines(const std::vector<Item>& items, bool wrap, int maxWidth);
    static bool Fits(const Pass& pass, glm::vec2 boxPixels);
    void Emit(const Pass& pass, const TextStyle& style, glm::vec2 boxPixels, int pixelSize, int outline, float ppu,
              TextLayout& out);

    FontTable table_;
    GlyphCache glyphs_;
    std::map<std::string, bool> warnedFamilies_;
};

}  // namespace engine
