/*
 * Holds a picture of an atlas and turns it into quads. SetSprite stores the name and the picture
 * found, LocalSize and LocalBounds derive the box used for culling, and Draw picks one of three
 * paths by drawMode. Sliced and tiled quads are built here in local units, while a simple picture
 * goes to the context's DrawSprite.
 */
#include "engine/world/sprite_renderer.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/sprite_source.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A tiled backdrop never turns into more quads than this, whatever its size.
constexpr int MaxTiles = 4096;

// Local units covered by one stored pixel. At 100 pixels per unit and an atlas scale of 0.5 that
// is 1 / 50 = 0.02, so an atlas stored at half size draws as large as a full one. A scale of zero
// or less counts as 1.
float UnitOf(const SpriteRef& s, float pixelsPerUnit) {
    return 1.0f / (pixelsPerUnit * (s.scale > 0 ? s.scale : 1.0f));
}

}  // namespace

bool SpriteRenderer::SetSprite(const std::string& name) {
    // The name is kept even when the lookup fails, so SpriteName still tells what was asked for
    // while Sprite is empty.
    spriteName_ = name;
    sprite_.reset();
    if (name.empty()) return true;
    sprite_ = SpriteSource::Get().Find(name);
    if (!sprite_) Log::Error("No picture named '{}' (sprite of '{}')", name, GetObject().name);
    return sprite_.has_value();
}

void SpriteRenderer::SetSprite(const std::string& name, const SpriteRef& sprite) {
    spriteName_ = name;
    sprite_ = sprite;
}

glm::vec2 SpriteRenderer::LocalSize() const {
    if (drawMode != SpriteDrawMode::Simple) return size;
    // pixelsPerUnit is a public field, so zero is caught before UnitOf divides by it.
    if (!sprite_ || pixelsPerUnit <= 0) return {0, 0};
    return sprite_->Canvas() * UnitOf(*sprite_, pixelsPerUnit);
}

bool SpriteRenderer::LocalBounds(Rect& out) const {
    if (!sprite_) return false;
    // The untrimmed canvas holds the trimmed picture whichever way it is flipped.
    glm::vec2 half = LocalSize() * 0.5f;
    out = {-half, half};
    return true;
}

void SpriteRenderer::Draw(WorldDrawContext& ctx) {
    if (!sprite_ || pixelsPerUnit <= 0) return;
    glm::vec4 c = DrawColor(ctx);
    if (c.a <= 0) return;
    switch (drawMode) {
    case SpriteDrawMode::Simple: ctx.DrawSprite(*sprite_, ctx.LocalToWindow(), pixelsPerUnit, c, flipX, flipY, blend); break;
    case SpriteDrawMode::Sliced: DrawSliced(ctx, *sprite_, c); break;
    case SpriteDrawMode::Tiled: DrawTiled(ctx, *sprite_, c); break;
    }
}

void SpriteRenderer::DrawSliced(WorldDrawContext& ctx, const SpriteRef& s, const glm::vec4& c) const {
    if (size.x <= 0 || size.y <= 0 || s.size.x <= 0 || s.size.y <= 0) return;
    float unit = UnitOf(s, pixelsPerUnit);
    // Borders: left, bottom, right, top in source pixels; they shrink together
    // when the size is smaller than both.
    float l = s.border.x * unit, b = s.border.y * unit, r = s.border.z * unit, t = s.border.w * unit;
    // With size.x = 1 and side borders of 0.8 each, k = 1 / 1.6 = 0.625 and both become 0.5, which
    // leaves no middle column.
    if (l + r > size.x) {
        float k = size.x / (l + r);
        l *= k;
        r *= k;
    }
    if (b + t > size.y) {
        float k = size.y / (b + t);
        b *= k;
        t *= k;
    }
    glm::vec2 half = size * 0.5f;
    float xs[4] = {-half.x, -half.x + l, half.x - r, half.x};
    float ys[4] = {half.y, half.y - t, -half.y + b, -half.y};  // top to bottom
    // Texture coordinates per source pixel. The cuts below use the unshrunk borders, so a squeezed
    // corner still shows its whole picture.
    float du = (s.uv.z - s.uv.x) / s.size.x, dv = (s.uv.w - s.uv.y) / s.size.y;
    float us[4] = {s.uv.x, s.uv.x + s.border.x * du, s.uv.z - s.border.z * du, s.uv.z};
    float vs[4] = {s.uv.y, s.uv.y + s.border.w * dv, s.uv.w - s.border.y * dv, s.uv.w};
    // Mirroring the positions while each corner keeps its texture coordinates is what flips the
    // picture.
    float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Zero borders, or borders that fill the size, leave empty cells.
            if (xs[col + 1] - xs[col] <= 0 || ys[row] - ys[row + 1] <= 0) continue;
            glm::vec2 q[4] = {{fx * xs[col], fy * ys[row]},
                              {fx * xs[col + 1], fy * ys[row]},
                              {fx * xs[col + 1], fy * ys[row + 1]},
                              {fx * xs[col], fy * ys[row + 1]}};
            ctx.DrawQuad(ctx.LocalToWindow(), q, s.texture, {us[col], vs[row], us[col + 1], vs[row + 1]}, c, blend);
        }
    }
}

void SpriteRenderer::DrawTiled(WorldDrawContext& ctx, const SpriteRef& s, const glm::vec4& c) const {
    if (size.x <= 0 || size.y <= 0 || s.size.x <= 0 || s.size.y <= 0) return;
    glm::vec2 tile = s.size * UnitOf(s, pixelsPerUnit);
    // The small slack keeps rounding from adding an empty column: a size of 3 with tiles of 1
    // gives ceil(2.9999) = 3, while 3.5 gives 4.
    int cols = static_cast<int>(std::ceil(size.x / tile.x - 1e-4f));
    int rows = static_cast<int>(std::ceil(size.y / tile.y - 1e-4f));
    if (cols <= 0 || rows <= 0) return;
    // Widened before multiplying, since the product can exceed an int.
    if (static_cast<long long>(cols) * rows > MaxTiles) {
        // Too fine to tile: stretch one picture over the whole area instead.
        glm::vec2 half = size * 0.5f;
        glm::vec2 q[4] = {{-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}};
        ctx.DrawQuad(ctx.LocalToWindow(), q, s.texture, s.uv, c, blend);
        return;
    }
    float fx = flipX ? -1.0f : 1.0f, fy = flipY ? -1.0f : 1.0f;
    glm::vec2 origin{-size.x * 0.5f, size.y * 0.5f};  // tiles start at the top-left corner
    for (int row = 0; row < rows; ++row) {
        float top = origin.y - row * tile.y;
        float h = std::min(tile.y, top + size.y * 0.5f);
        for (int col = 0; col < cols; ++col) {
            float left = origin.x + col * tile.x;
            // The last column is cut at the right edge and its uv by the same share: a width of
            // 2.5 with tiles of 1 ends with w = 0.5 and half the picture. Rows do the same through
            // h.
            float w = std::min(tile.x, size.x * 0.5f - left);
            glm::vec4 uv{s.uv.x, s.uv.y, s.uv.x + (s.uv.z - s.uv.x) * (w / tile.x),
                         s.uv.y + (s.uv.w - s.uv.y) * (h / tile.y)};
            glm::vec2 q[4] = {{fx * left, fy * top},
                              {fx * (left + w), fy * top},
                              {fx * (left + w), fy * (top - h)},
                              {fx * left, fy * (top - h)}};
            ctx.DrawQuad(ctx.LocalToWindow(), q, s.texture, uv, c, blend);
        }
    }
}

}  // namespace engine
