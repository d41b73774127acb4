#pragma once
// A picture of an atlas in the world, centred on its object's origin: its
// untrimmed canvas size over `pixelsPerUnit` (after the atlas's own scale) gives
// its size in world units. Sliced and tiled modes stretch it to `size` (world
// units), for nine-slice frames and large backdrops.
#include "engine/world/renderer_2d.h"

#include <optional>
#include <string>

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer2D {
public:
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 100;  // sprite pixels per world unit
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    glm::vec2 size{1, 1};  // Sliced and Tiled: world units
    BlendMode blend = BlendMode::Alpha;

    // Looks the picture up by "atlas/name"; an unknown name is logged and draws
    // nothing. An empty name clears it.
    bool SetSprite(const std::string& name);
    void SetSprite(const std::string& name, const SpriteRef& sprite);
    const std::string& SpriteName() const { return spriteName_; }
    const std::optional<SpriteRef>& Sprite() const { return sprite_; }
    // The drawn size in local units (Simple: the untrimmed canvas; else `size`).
    glm::vec2 LocalSize() const;

    void Draw(WorldDrawContext& ctx) override;
    bool LocalBounds(Rect& out) const override;
    bool WantsUpdate() const override { return false; }

private:
    void DrawSliced(WorldDrawContext& ctx, const SpriteRef& s, const glm::vec4& c) const;
    void DrawTiled(WorldDrawContext& ctx, const SpriteRef& s, const glm::vec4& c) const;

    std::string spriteName_;
    std::optional<SpriteRef> sprite_;
};

}  // namespace engine
