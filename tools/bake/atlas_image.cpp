/*
 * Loads pictures into one 32-bit RGBA layout and does the pixel work of packing them: finding the
 * visible part, cutting it out, spreading colour into clear pixels and copying onto a page. The
 * functions share no state and work on surfaces passed in; new surfaces go back to the caller as
 * owners. Pixels are read as whole 32-bit words, so a surface must have that layout, which
 * LoadRgba and NewSurface provide. Failures to load or allocate throw.
 */
#include "atlas_image.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace bake {
namespace {
// pitch counts bytes and may exceed width * 4, so the step is taken on a byte pointer before the
// cast to pixels.
Uint32* Row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }
const Uint32* Row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
}
}  // namespace

Surface LoadRgba(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) throw std::runtime_error(path + ": " + IMG_GetError());
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error(path + ": " + SDL_GetError());
    return rgba;
}

Surface NewSurface(int width, int height) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) throw std::runtime_error(SDL_GetError());
    SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

// Gives the smallest rect around pixels with any alpha, widened by margin but kept inside the
// surface. In a surface 64 wide, visible columns 10 to 20 with margin 2 give 8 to 22, so x = 8 and
// w = 15. A fully clear surface gives an empty rect.
SDL_Rect VisibleBounds(const SDL_Surface* s, int margin) {
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    Uint32 amask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row = Row(s, y);
        for (int x = 0; x < s->w; ++x)
            if (row[x] & amask) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (x1 < 0) return {0, 0, 0, 0};
    x0 = std::max(0, x0 - margin), y0 = std::max(0, y0 - margin);
    x1 = std::min(s->w - 1, x1 + margin), y1 = std::min(s->h - 1, y1 + margin);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Nothing is clipped, so r must lie inside s.
Surface Crop(const SDL_Surface* s, const SDL_Rect& r) {
    Surface out = NewSurface(r.w, r.h);
    for (int y = 0; y < r.h; ++y) std::copy_n(Row(s, r.y + y) + r.x, r.w, Row(out.get(), y));
    return out;
}

// Gives clear pixels beside known ones the average colour of those neighbours, one ring per pass,
// and leaves alpha at 0, so that filtering at an edge doesn't mix in a stray colour. Neighbours
// with red 200 and 100 give 150.
void BleedColour(SDL_Surface* s, int passes) {
    SDL_PixelFormat* f = s->format;
    std::vector<Uint32> next(static_cast<std::size_t>(s->w) * s->h);
    std::vector<bool> known(next.size());
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) known[y * s->w + x] = (Row(s, y)[x] & f->Amask) != 0;
    for (int pass = 0; pass < passes; ++pass) {
        // New pixels are marked in a copy, so within a pass only earlier pixels act as sources;
        // otherwise colour would run along the scan direction.
        std::vector<bool> grown = known;
        bool changed = false;
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                if (known[y * s->w + x]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= s->w || ny >= s->h || !known[ny * s->w + nx]) continue;
                        Uint8 cr, cg, cb, ca;
                        SDL_GetRGBA(Row(s, ny)[nx], f, &cr, &cg, &cb, &ca);
                        r += cr, g += cg, b += cb, ++n;
                    }
                if (n == 0) continue;
                next[y * s->w + x] = SDL_MapRGBA(f, Uint8(r / n), Uint8(g / n), Uint8(b / n), 0);
                grown[y * s->w + x] = true;
                changed = true;
            }
        }
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (grown[y * s->w + x] && !known[y * s->w + x]) Row(s, y)[x] = next[y * s->w + x];
        known.swap(grown);
        // Nothing grew, so further passes would do nothing either.
        if (!changed) break;
    }
}

// Overwrites without blending and repeats the edge pixels into the padding: a sprite 4 wide with
// pad 2 is read at columns 0 0 0 1 2 3 3 3. The sprite must not be empty, and the page needs pad
// pixels of room on each side.
void Blit(SDL_Surface* page, const SDL_Surface* sprite, int x, int y, int pad) {
    for (int cy = -pad; cy < sprite->h + pad; ++cy) {
        int sy = std::clamp(cy, 0, sprite->h - 1);
        const Uint32* src = Row(sprite, sy);
        Uint32* dst = Row(page, y + cy);
        for (int cx = -pad; cx < sprite->w + pad; ++cx) dst[x + cx] = src[std::clamp(cx, 0, sprite->w - 1)];
    }
}

}  // namespace bake
