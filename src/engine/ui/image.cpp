/*
 * Resolves a sprite by name and turns the image into quads or triangles for the draw list. Draw
 * rejects missing pictures and empty rectangles, then picks a path by type; the horizontal fill
 * and aspect fit only adjust the rectangle or texture coordinates before sharing DrawSimple. In
 * uv, x and y are the left and top, z and w the right and bottom.
 */
#include "engine/ui/image.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_source.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

bool Image::SetSprite(const std::string& name) {
    spriteName_ = name;
    sprite_.reset();
    // Separates an unknown name, which draws nothing, from an empty one, which draws a plain
    // rectangle; both leave sprite_ unset.
    missing_ = false;
    if (name.empty()) return true;
    sprite_ = SpriteSource::Get().Find(name);
    if (!sprite_) {
        missing_ = true;
        Log::Error("No picture named '{}' (image '{}')", name, GetObject().name);
    }
    return !missing_;
}

void Image::SetSprite(const std::string& name, const SpriteRef& sprite) {
    spriteName_ = name;
    sprite_ = sprite;
    // No lookup happens here, so an earlier failed name must not keep the image hidden.
    missing_ = false;
}

void Image::SetNativeSize() {
    auto* rt = Rect();
    if (rt && sprite_) rt->sizeDelta = sprite_->size;
}

void Image::Draw(const UiDrawContext& ctx) {
    auto* rt = Rect();
    if (!rt || missing_) return;
    glm::vec4 c = DrawColor(ctx.alpha);
    // Qualified because the inherited Rect() function hides the type's name.
    engine::Rect r = rt->LocalRect();
    // A rectangle with no area (an empty bar's fill) shows nothing, not its corners.
    if (r.Size().x <= 0 || r.Size().y <= 0) return;
    TextureId tex = sprite_ ? sprite_->texture : 0;
    glm::vec4 uv = sprite_ ? sprite_->uv : glm::vec4(0, 0, 1, 1);
    switch (type) {
    case ImageType::Sliced:
        if (sprite_) {
            DrawSliced(ctx, r, *sprite_, c);
            return;
        }
        // Without a sprite there are no borders, so the plain rectangle is drawn below.
        break;
    case ImageType::FilledHorizontal: {
        float f = std::clamp(fillAmount, 0.0f, 1.0f);
        if (f <= 0) return;
        r.max.x = r.min.x + r.Size().x * f;
        // The texture is cut by the same share as the rectangle, so nothing is squeezed: at 0.25,
        // a width of 200 becomes 50 and u 0..1 becomes 0..0.25.
        uv.z = uv.x + (uv.z - uv.x) * f;
        break;
    }
    case ImageType::FilledRadial:
        DrawRadial(ctx, r, tex, uv, c);
        return;
    case ImageType::Simple:
        if (preserveAspect && sprite_ && sprite_->size.x > 0 && sprite_->size.y > 0) {
            glm::vec2 size = r.Size();
            // The smaller ratio fits both sides: a 50x50 sprite in 200x100 gives k = min(4, 2) =
            // 2, so 100x100, centred.
            float k = std::min(size.x / sprite_->size.x, size.y / sprite_->size.y);
            glm::vec2 fit = sprite_->size * k;
            glm::vec2 c0 = r.Center();
            r = {c0 - fit * 0.5f, c0 + fit * 0.5f};
        }
        break;
    }
    DrawSimple(ctx, r, tex, uv, c);
}

void Image::DrawRadial(const UiDrawContext& ctx, const engine::Rect& r, TextureId tex, glm::vec4 uv, glm::vec4 c) {
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    // A fan from the middle: the picture's share swept clockwise from the top, its
    // rim walked along the rectangle's edge so the picture is cut, not squeezed.
    constexpr int kSteps = 48;
    // Steps shrink with the fill so the slices keep about the same angle: 0.3 gives 14.4, rounded
    // up to 15.
    int steps = std::max(1, static_cast<int>(std::ceil(kSteps * f)));
    glm::vec2 centre = r.Center();
    glm::vec2 half = r.Size() * 0.5f;
    auto vertex = [&](glm::vec2 local) {
        glm::vec2 t = (local - r.min) / r.Size();  // 0..1, y up
        // t.y grows upwards while v runs from uv.y at the top to uv.w at the bottom, so v is
        // measured from uv.w.
        glm::vec2 at{uv.x + (uv.z - uv.x) * t.x, uv.w + (uv.y - uv.w) * t.y};
        return DrawVertex{ctx.ToWindow(local), c, at};
    };
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    // The centre plus steps + 1 rim points, as both ends of the sweep need one.
    vertices.reserve(steps + 2);
    indices.reserve(steps * 3);
    vertices.push_back(vertex(centre));
    constexpr float kTurn = 6.2831853f;
    for (int i = 0; i <= steps; ++i) {
        float a = kTurn * f * static_cast<float>(i) / static_cast<float>(steps);
        // Sine goes to x and cosine to y, so angle 0 points up and growing angles turn clockwise.
        glm::vec2 dir{std::sin(a), std::cos(a)};
        // Out to the rectangle's edge along dir.
        float k = std::min(std::fabs(dir.x) > 1e-6f ? half.x / std::fabs(dir.x) : 1e9f,
                           std::fabs(dir.y) > 1e-6f ? half.y / std::fabs(dir.y) : 1e9f);
        // k is the distance to the nearer edge: with half 50x20 at 45 degrees, min(70.7, 28.3)
        // puts the point at (20, 20) from the centre.
        vertices.push_back(vertex(centre + dir * k));
        if (i > 0) {
            // Vertex 0 is the centre, i the previous rim point and i + 1 the one just added.
            indices.push_back(0);
            indices.push_back(i);
            indices.push_back(i + 1);
        }
    }
    ctx.list->AddTriangles(ctx.key, tex, vertices, indices);
}

void Image::DrawSimple(const UiDrawContext& ctx, const engine::Rect& r, TextureId tex, glm::vec4 uv, glm::vec4 c) {
    const glm::vec2 corners[4] = {ctx.ToWindow({r.min.x, r.max.y}), ctx.ToWindow({r.max.x, r.max.y}),
                                  ctx.ToWindow({r.max.x, r.min.y}), ctx.ToWindow({r.min.x, r.min.y})};
    ctx.list->AddQuad(ctx.key, tex, corners, uv, c);
}

void Image::DrawSliced(const UiDrawContext& ctx, const engine::Rect& r, const SpriteRef& s, glm::vec4 c) {
    // Borders are in source pixels, one pixel to a canvas unit; they shrink
    // together when the rectangle is smaller than both of them.
    glm::vec2 size = r.Size();
    float left = s.border.x, bottom = s.border.y, right = s.border.z, top = s.border.w;
    if (left + right > size.x && left + right > 0) {
        // Scaling both by one factor keeps their proportion: borders of 30 and 30 in a width of 40
        // become 20 and 20, and the middle column has no width.
        float k = size.x / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > size.y && bottom + top > 0) {
        float k = size.y / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.min.x, r.min.x + left, r.max.x - right, r.max.x};
    const float ys[4] = {r.max.y, r.max.y - top, r.min.y + bottom, r.min.y};  // top to bottom
    float du = s.uv.z - s.uv.x, dv = s.uv.w - s.uv.y;
    // A sprite with no size would divide by zero below.
    float sw = s.size.x > 0 ? s.size.x : 1, sh = s.size.y > 0 ? s.size.y : 1;
    // Uses the sprite's full borders, not the shrunken ones, so small corners are scaled rather
    // than cropped. A border of 16 on a 64-wide sprite with u 0..0.5 puts the inner lines at 0.125
    // and 0.375.
    const float us[4] = {s.uv.x, s.uv.x + du * s.border.x / sw, s.uv.z - du * s.border.z / sw, s.uv.z};
    // Top border first, matching the top-to-bottom order of ys.
    const float vs[4] = {s.uv.y, s.uv.y + dv * s.border.w / sh, s.uv.w - dv * s.border.y / sh, s.uv.w};
    DrawVertex v[16];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            v[row * 4 + col] = DrawVertex{ctx.ToWindow({xs[col], ys[row]}), c, {us[col], vs[row]}};
    // Nine cells of two triangles, three indices each.
    int idx[54];
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            int tl = row * 4 + col, tr = tl + 1, bl = tl + 4, br = bl + 1;
            for (int k : {tl, tr, br, tl, br, bl}) idx[n++] = k;
        }
    }
    ctx.list->AddTriangles(ctx.key, s.texture, v, idx);
}

}  // namespace engine
