/*
 * Packs glyph bitmaps left to right on shelves in square surfaces and returns where each one
 * landed, in pixels and in texture coordinates. Add fills only the newest page and calls NewPage
 * when a glyph would run off the bottom, so space left on earlier pages stays empty.
 */
#include "engine/text/glyph_pages.h"

#include "engine/render/textures.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
constexpr int kGap = 1;  // keeps filtering from reaching a neighbour
}

GlyphPages::Page& GlyphPages::NewPage() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("Couldn't make a glyph page: ") + SDL_GetError());
    // Transparent white, so filtering at a glyph's edge never darkens its colour.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    Page page;
    page.surface = surface;
    page.texture = Textures::AddSurface(surface);
    page.x = page.y = kGap;
    pages_.push_back(page);
    return pages_.back();
}

GlyphSlot GlyphPages::Add(SDL_Surface* source, const glm::ivec4& area) {
    int w = std::min(area.z, kPageSize - 2 * kGap), h = std::min(area.w, kPageSize - 2 * kGap);
    if (pages_.empty()) NewPage();
    Page* page = &pages_.back();
    // At x = 500 a glyph 20 wide needs 500 + 20 + 1 = 521 > 512, so it starts a new shelf below
    // the tallest glyph of this one.
    if (page->x + w + kGap > kPageSize) {
        page->x = kGap;
        page->y += page->shelf + kGap;
        page->shelf = 0;
    }
    if (page->y + h + kGap > kPageSize) page = &NewPage();
    SDL_Rect from{area.x, area.y, w, h};
    SDL_Rect to{page->x, page->y, w, h};
    // Blending would mix the glyph's colour with the page's white; this copies the pixels
    // unchanged, alpha included.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, &from, page->surface, &to);
    Textures::Touch(page->texture);
    GlyphSlot slot;
    slot.texture = page->texture;
    slot.rect = {to.x, to.y, w, h};
    float size = static_cast<float>(kPageSize);
    slot.uv = {to.x / size, to.y / size, (to.x + w) / size, (to.y + h) / size};
    page->x += w + kGap;
    page->shelf = std::max(page->shelf, h);
    return slot;
}

}  // namespace engine
