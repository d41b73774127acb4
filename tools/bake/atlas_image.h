#pragma once
// Pixel work of the atlas bake on RGBA32 surfaces: loading, colour bleeding into
// invisible pixels, trimming to the visible pixels and copying a sprite onto its
// page with extruded edges.
#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace bake {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Throws std::runtime_error naming the file when it can't be read.
Surface LoadRgba(const std::string& path);
// A fully transparent picture.
Surface NewSurface(int width, int height);

// The smallest rectangle holding every pixel with alpha above 0, grown by `margin`
// transparent pixels on each side where the picture has room; w = h = 0 when
// nothing is visible.
SDL_Rect VisibleBounds(const SDL_Surface* s, int margin);
Surface Crop(const SDL_Surface* s, const SDL_Rect& r);

// Gives fully transparent pixels the colour of their visible neighbours, up to
// `passes` pixels out, so filtering at a sprite's edge blends towards its own
// colour instead of black.
void BleedColour(SDL_Surface* s, int passes);

// Copies the sprite to (x, y) and repeats its edge pixels `pad` pixels outwards.
void Blit(SDL_Surface* page, const SDL_Surface* sprite, int x, int y, int pad);

}  // namespace bake
