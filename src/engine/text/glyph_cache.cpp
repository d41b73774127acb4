/*
 * Opens fonts from mapped memory and turns characters into placed bitmaps on the glyph pages. Get
 * looks in glyphs_ first and calls Rasterise on a miss; advances are cached apart, so measuring
 * draws nothing. Everything that asks SDL_ttf about a font goes through Handle, which sets the
 * shared handle to the wanted size first. A font number indexes both files_ and data_.
 */
#include "engine/text/glyph_cache.h"

#include "engine/core/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Size is left out because one handle serves all sizes. The cast to 32 bits keeps a negative
// outline from spreading its sign over the font: font 2, outline 3 gives 0x0000000200000003.
std::uint64_t HandleKey(int font, int outline) {
    return (static_cast<std::uint64_t>(font) << 32) | static_cast<std::uint32_t>(outline);
}

// Each value must fit its field, or two glyphs would share a key: font and outline below 256, size
// below 4096.
std::uint64_t GlyphKey(int font, int pixelSize, int outline, char32_t cp) {
    // 8 bits of font, 12 of size, 8 of outline, 21 of codepoint
    return (static_cast<std::uint64_t>(font & 0xFF) << 56) | (static_cast<std::uint64_t>(pixelSize & 0xFFF) << 44) |
           (static_cast<std::uint64_t>(outline & 0xFF) << 36) | static_cast<std::uint64_t>(cp & 0x1FFFFF);
}

// The box of visible pixels in a glyph surface; w = 0 when there are none.
SDL_Rect InkBox(SDL_Surface* s) {
    // The box starts inside out, so x1 still at -1 after the scan means no pixel had any alpha.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // pitch counts bytes and may include padding, so the row is found in bytes before the cast
        // to 32-bit pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & s->format->Amask) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    SDL_UnlockSurface(s);
    if (x1 < 0) return {0, 0, 0, 0};
    // Both edges are inclusive: ink in columns 3 to 7 is 5 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

GlyphCache::GlyphCache(const std::vector<std::string>& files) : files_(files) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf couldn't start: ") + TTF_GetError());
    for (auto& f : files_) {
        try {
            data_.emplace_back(f);
        } catch (const std::exception& e) {
            // The destructor doesn't run when a constructor throws, so TTF_Init is undone here.
            TTF_Quit();
            throw std::runtime_error("Couldn't read the font " + f + ": " + e.what());
        }
    }
}

GlyphCache::~GlyphCache() {
    // Fonts must close before TTF_Quit, and while data_ still holds the bytes they read; members
    // are destroyed only after this body.
    for (auto& [key, handle] : handles_) TTF_CloseFont(handle.font);
    TTF_Quit();
}

// The returned font keeps its size only until the next call for the same font and outline: after
// sizes 24 and then 30, both callers hold one pointer, now at 30. Ask again before each use rather
// than storing it.
TTF_Font* GlyphCache::Handle(int font, int pixelSize, int outline) {
    std::uint64_t key = HandleKey(font, outline);
    auto it = handles_.find(key);
    if (it == handles_.end()) {
        const MappedFile& file = data_[font];
        SDL_RWops* rw = SDL_RWFromConstMem(file.Data(), static_cast<int>(file.Size()));
        // The 1 gives rw to SDL_ttf, which closes it with the font, so it isn't freed here.
        TTF_Font* handle = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
        if (!handle) throw std::runtime_error("Couldn't open the font " + files_[font] + ": " + TTF_GetError());
        // A second handle per outline width: SDL_ttf keeps the outline per handle.
        if (outline > 0) TTF_SetFontOutline(handle, outline);
        it = handles_.emplace(key, SizedFont{handle, pixelSize}).first;
    }
    SizedFont& sized = it->second;
    if (sized.pixelSize != pixelSize) {
        if (TTF_SetFontSize(sized.font, pixelSize) != 0)
            throw std::runtime_error("Couldn't size the font " + files_[font] + ": " + TTF_GetError());
        sized.pixelSize = pixelSize;
    }
    return sized.font;
}

// Which characters a font has doesn't depend on size, so any valid size would do for 32.
bool GlyphCache::Provides(int font, char32_t codepoint) { return TTF_GlyphIsProvided32(Handle(font, 32, 0), codepoint) != 0; }

FontMetrics GlyphCache::Metrics(int font, int pixelSize) {
    TTF_Font* h = Handle(font, pixelSize, 0);
    return {TTF_FontAscent(h), TTF_FontDescent(h), TTF_FontHeight(h), TTF_FontLineSkip(h)};
}

int GlyphCache::Kerning(int font, int pixelSize, char32_t previous, char32_t codepoint) {
    return TTF_GetFontKerningSizeGlyphs32(Handle(font, pixelSize, 0), previous, codepoint);
}

const Glyph& GlyphCache::Get(int font, int pixelSize, int outline, char32_t codepoint) {
    std::uint64_t key = GlyphKey(font, pixelSize, outline, codepoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // References into an unordered_map survive rehashing, so later glyphs don't disturb this one.
    // A glyph that failed to render is stored empty and not tried again.
    return glyphs_.emplace(key, Rasterise(font, pixelSize, outline, codepoint)).first->second;
}

int GlyphCache::Advance(int font, int pixelSize, char32_t codepoint) {
    // Outline is fixed at 0, so outlined text is spaced exactly like plain text.
    std::uint64_t key = GlyphKey(font, pixelSize, 0, codepoint);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(Handle(font, pixelSize, 0), codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    advances_[key] = advance;
    return advance;
}

Glyph GlyphCache::Rasterise(int font, int pixelSize, int outline, char32_t codepoint) {
    TTF_Font* h = Handle(font, pixelSize, outline);
    Glyph glyph;
    // Advance uses the plain handle at this same pixelSize, so h keeps its size whether or not it
    // is that handle.
    glyph.advance = Advance(font, pixelSize, codepoint);
    if (codepoint == ' ' || codepoint == 0x3000 || codepoint == '\t') return glyph;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(h, codepoint, SDL_Color{255, 255, 255, 255});
    if (!s) return glyph;
    SDL_Rect ink = InkBox(s);
    if (ink.w > 0) {
        // SDL_ttf puts the surface's left edge at the pen (or at minx when the glyph
        // reaches back) less the outline, and its top at the ascent of the handle,
        // which with an outline sits `outline` above the plain one's.
        int ox = 0, omaxx = 0, ominy = 0, omaxy = 0, oadv = 0;
        TTF_GlyphMetrics32(h, codepoint, &ox, &omaxx, &ominy, &omaxy, &oadv);
        int originX = std::min(0, ox) - outline;
        int originY = -TTF_FontAscent(h) + outline;
        glyph.slot = pages_.Add(s, {ink.x, ink.y, ink.w, ink.h});
        // With outline 2 and ox -3, originX is -5, and ink starting at column 1 gives left -4.
        // With an ascent of 30, originY is -28, and ink from row 5 gives top -23, above the
        // baseline.
        glyph.left = originX + ink.x;
        glyph.top = originY + ink.y;
    }
    SDL_FreeSurface(s);
    return glyph;
}

}  // namespace engine
