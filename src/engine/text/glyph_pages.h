#pragma once
// The pages that rasterised glyphs are packed into: CPU surfaces, shelf by shelf,
// each a texture id that the renderer uploads on first draw and after new glyphs.
#include "engine/render/draw_list.h"

#include <glm/glm.hpp>

#include <vector>

struct SDL_Surface;

namespace engine {

struct GlyphSlot {
    TextureId texture = 0;
    glm::ivec4 rect{0};  // x, y, w, h in the page
    glm::vec4 uv{0};
};

class GlyphPages {
public:
    // Small pages, added as needed: the texts of a screen or two fill a few
    // hundred rows, and every page is kept twice (here and in the renderer).
    static constexpr int kPageSize = 512;

    // Copies `area` (x, y, w, h) of `source` into a page.
    GlyphSlot Add(SDL_Surface* source, const glm::ivec4& area);
    std::size_t PageCount() const { return pages_.size(); }

private:
    struct Page {
        TextureId texture = 0;
        SDL_Surface* surface = nullptr;  // owned by the texture store
        int x = 0, y = 0, shelf = 0;
    };
    Page& NewPage();
    std::vector<Page> pages_;
};

}  // namespace engine
