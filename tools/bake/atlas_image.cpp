#include "atlas_image.h"

#include <algorithm>
#include <vector>

namespace bake {
namespace {
Uint32* Row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }
}  // namespace

void BleedColour(SDL_Surface* s, int passes) {
    SDL_PixelFormat* f = s->format;
    std::vector<Uint32> next(static_cast<std::size_t>(s->w) * s->h);
    std::vector<bool> known(next.size());
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) known[y * s->w + x] = (Row(s, y)[x] & f->Amask) != 0;
    for (int pass = 0; pass < passes; ++pass) {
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
        if (!changed) break;
    }
}

void Blit(SDL_Surface* page, const SDL_Surface* sprite, int x, int y, int pad) {
    for (int cy = -pad; cy < sprite->h + pad; ++cy) {
        int sy = std::clamp(cy, 0, sprite->h - 1);
        const Uint32* src = Row(const_cast<SDL_Surface*>(sprite), sy);
        Uint32* dst = Row(page, y + cy);
        for (int cx = -pad; cx < sprite->w + pad; ++cx) dst[x + cx] = src[std::clamp(cx, 0, sprite->w - 1)];
    }
}

}  // namespace bake
