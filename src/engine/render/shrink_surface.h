#pragma once
// Makes a smaller copy of an RGBA picture, each new pixel the area average of the
// pixels it covers, so a page shown below its drawn size stays smooth rather than
// skipping pixels as the GPU's filter would. Colour is averaged weighted by alpha;
// where the whole area is transparent the plain average is kept, so the colour
// that the bake spreads into clear margins survives and edges stay fringe-free.
struct SDL_Surface;

namespace engine {

// `source` must be RGBA32; width and height at most its own. Null if SDL can't
// make the surface. The caller owns the result.
SDL_Surface* ShrinkSurface(const SDL_Surface* source, int width, int height);

}  // namespace engine
