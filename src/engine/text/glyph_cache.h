#pragma once
// The fonts and their rasterised glyphs: font files mapped into memory, one
// SDL_ttf handle per font and outline width, and every glyph drawn once
// into the glyph pages at the size it is shown.
#include "engine/text/glyph_pages.h"
#include "engine/text/mapped_file.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct Glyph {
    GlyphSlot slot;        // texture 0: nothing to draw (a space)
    int left = 0, top = 0; // the bitmap's top-left from the pen on the baseline, y down
    int advance = 0;
};

struct FontMetrics {
    int ascent = 0, descent = 0, height = 0, lineSkip = 0;
};

class GlyphCache {
public:
    // Throws std::runtime_error if a file can't be read.
    explicit GlyphCache(const std::vector<std::string>& files);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    bool Provides(int font, char32_t codepoint);
    // Rasterises on first use; the reference stays valid for the cache's life.
    const Glyph& Get(int font, int pixelSize, int outline, char32_t codepoint);
    // Metrics only, without rasterising (for measuring at trial sizes).
    int Advance(int font, int pixelSize, char32_t codepoint);
    FontMetrics Metrics(int font, int pixelSize);
    int Kerning(int font, int pixelSize, char32_t previous, char32_t codepoint);
    const std::string& File(int font) const { return files_[font]; }
    const GlyphPages& Pages() const { return pages_; }

private:
    TTF_Font* Handle(int font, int pixelSize, int outline);
    Glyph Rasterise(int font, int pixelSize, int outline, char32_t codepoint);

    std::vector<std::string> files_;
    std::vector<MappedFile> data_;
    // One handle a font and outline width, set to each size as it is asked for: a
    // handle holds its own copy of the font's tables, and fitting a label to its
    // box measures it at many trial sizes.
    struct SizedFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    std::map<std::uint64_t, SizedFont> handles_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;  // looked up only, never walked
    std::unordered_map<std::uint64_t, int> advances_;
    GlyphPages pages_;
};

}  // namespace engine
