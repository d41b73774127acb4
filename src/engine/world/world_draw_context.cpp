/*
 * Turns a picture or four local corners into one quad in window pixels, added to the draw list
 * under the context's sort key; DrawSprite works out corners and hands them to DrawQuad.
 */
#include "engine/world/world_draw_context.h"

namespace engine {

void WorldDrawContext::DrawSprite(const SpriteRef& s, const glm::mat4& toWindow, float pixelsPerUnit,
                                  const glm::vec4& color, bool flipX, bool flipY, BlendMode blend) const {
    if (s.size.x <= 0 || s.size.y <= 0 || pixelsPerUnit <= 0) return;
    float unit = 1.0f / (pixelsPerUnit * (s.scale > 0 ? s.scale : 1.0f));
    glm::vec2 canvas = s.Canvas();
    // The trimmed picture's edges, from the untrimmed canvas's centre, y up.
    float left = (s.trimOffset.x - canvas.x * 0.5f) * unit;
    // With a canvas 100 wide, a trim offset of 10, a width of 60 and a unit of 0.01, left is -0.4
    // and right is 0.2.
    float right = left + s.size.x * unit;
    float top = (canvas.y * 0.5f - s.trimOffset.y) * unit;
    float bottom = top - s.size.y * unit;
    glm::vec2 corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (auto& c : corners) {
        // Negating about the canvas centre also moves an off-centre picture to the other side:
        // that one then runs from 0.4 to -0.2.
        if (flipX) c.x = -c.x;
        if (flipY) c.y = -c.y;
    }
    DrawQuad(toWindow, corners, s.texture, s.uv, color, blend);
}

void WorldDrawContext::DrawQuad(const glm::mat4& toWindow, const glm::vec2 localCorners[4], TextureId texture,
                                const glm::vec4& uv, const glm::vec4& color, BlendMode blend) const {
    if (color.a <= 0) return;
    glm::vec2 window[4];
    for (int i = 0; i < 4; ++i) window[i] = Apply(toWindow, localCorners[i]);
    list_->AddQuad(key_, texture, window, uv, color, blend);
}

}  // namespace engine
