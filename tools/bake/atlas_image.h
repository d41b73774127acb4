#pragma once
// Pixel work of the atlas bake on RGBA32 surfaces: colour bleeding into invisible
// pixels and copying a sprite onto its page with extruded edges.
#include <SDL2/SDL.h>

namespace bake {

// Gives fully transparent pixels the colour of their visible neighbours, up to
// `passes` pixels out, so filtering at a sprite's edge blends towards its own
// colour instead of black.
void BleedColour(SDL_Surface* s, int passes);

// Copies the sprite to (x, y) and repeats its edge pixels `pad` pixels outwards.
void Blit(SDL_Surface* page, const SDL_Surface* sprite, int x, int y, int pad);

}  // namespace bake
