#pragma once
// Putting pictures together for the composed sprites of a model: stacking one RGBA32
// picture over another, and resizing one with a filter that suits both shrinking
// and enlarging.
#include "atlas_image.h"

namespace bake {

// Lays `src` over `dst` with its top-left corner at (x, y) ("over" blending of
// straight-alpha pixels); parts of `src` outside `dst` are dropped.
void AlphaOver(SDL_Surface* dst, const SDL_Surface* src, int x, int y);

// A copy of `src` at width x height, filtered in premultiplied alpha so invisible
// pixels lend no colour.
Surface Resize(const SDL_Surface* src, int width, int height);

}  // namespace bake
