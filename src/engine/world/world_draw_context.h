#pragma once
// What a world drawable needs to draw itself: the list to append to, how its
// drawing space maps to window pixels (y down), its own object's matrix into the
// window, the alpha of the UI groups above it and its sort key. Under a camera the
// drawing space is the world (units, y up); under a UI node it is the UI world
// (window pixels, y up), and the object's matrix carries the canvas scale.
#include "engine/render/draw_list.h"

#include <glm/glm.hpp>

namespace engine {

class WorldDrawContext {
public:
    WorldDrawContext(DrawList& list, const glm::mat4& worldToWindow, const glm::mat4& localToWindow,
                     float pixelsPerUnit, const SortKey& key, float alpha = 1)
        : list_(&list), worldToWindow_(worldToWindow), localToWindow_(localToWindow),
          pixelsPerUnit_(pixelsPerUnit), key_(key), alpha_(alpha) {}

    DrawList& List() const { return *list_; }
    const SortKey& Key() const { return key_; }
    // Window pixels per unit of the drawing space.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Alpha of the canvas groups above (1 under a camera).
    float Alpha() const { return alpha_; }

    // A point of the drawing space in window pixels.
    glm::vec2 ToWindow(glm::vec2 world) const { return Apply(worldToWindow_, world); }
    // A point local to the drawn object in window pixels.
    glm::vec2 LocalToWindow(glm::vec2 local) const { return Apply(localToWindow_, local); }
    const glm::mat4& WorldToWindow() const { return worldToWindow_; }
    const glm::mat4& LocalToWindow() const { return localToWindow_; }

    // A picture of an atlas placed by `toWindow` (local units to window pixels):
    // its untrimmed canvas is centred on the local origin, `pixelsPerUnit` source
    // pixels (after the atlas's own scale) make one local unit, y up.
    void DrawSprite(const SpriteRef& sprite, const glm::mat4& toWindow, float pixelsPerUnit, const glm::vec4& color,
                    bool flipX = false, bool flipY = false, BlendMode blend = BlendMode::Alpha) const;
    // A quad given by its local corners (top-left, top-right, bottom-right,
    // bottom-left as seen unmirrored) through `toWindow`.
    void DrawQuad(const glm::mat4& toWindow, const glm::vec2 localCorners[4], TextureId texture, const glm::vec4& uv,
                  const glm::vec4& color, BlendMode blend = BlendMode::Alpha) const;

    static glm::vec2 Apply(const glm::mat4& m, glm::vec2 p) {
        glm::vec4 w = m * glm::vec4(p, 0, 1);
        return {w.x, w.y};
    }

private:
    DrawList* list_;
    glm::mat4 worldToWindow_;
    glm::mat4 localToWindow_;
    float pixelsPerUnit_;
    SortKey key_;
    float alpha_;
};

}  // namespace engine
