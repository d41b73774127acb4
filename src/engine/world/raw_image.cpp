/*
 * Draws a shared render texture as one tinted quad over the element's rectangle, or nothing when
 * the texture, the rectangle's area or the tint's alpha is missing.
 */
#include "engine/world/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::SetTexture(const std::string& name, int width, int height) {
    texture = RenderTexture::Get(name, width, height);
}

void RawImage::Draw(const UiDrawContext& ctx) {
    auto* rt = Rect();
    if (!rt || !texture) return;
    engine::Rect r = rt->LocalRect();
    if (r.Size().x <= 0 || r.Size().y <= 0) return;
    glm::vec4 c = DrawColor(ctx.alpha);
    if (c.a <= 0) return;
    // The texture's colour already carries its alpha, so the tint does too.
    c = glm::vec4(glm::vec3(c) * c.a, c.a);
    // The upper edge (max.y) comes first, which pairs it with v0 of uvRect, where v runs down.
    const glm::vec2 corners[4] = {ctx.ToWindow({r.min.x, r.max.y}), ctx.ToWindow({r.max.x, r.max.y}),
                                  ctx.ToWindow({r.max.x, r.min.y}), ctx.ToWindow({r.min.x, r.min.y})};
    ctx.list->AddQuad(ctx.key, texture->Texture(), corners, uvRect, c, BlendMode::Premultiplied);
}

}  // namespace engine
