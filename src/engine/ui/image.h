#pragma once
// A picture (or, with no picture, a plain tinted rectangle): drawn whole,
// nine-sliced by the sprite's borders, or filled from the left or clockwise from
// the top (a cooldown's pie) by an amount.
#include "engine/ui/graphic.h"

#include <optional>
#include <string>

namespace engine {

enum class ImageType { Simple, Sliced, FilledHorizontal, FilledRadial };

class Image final : public Graphic {
public:
    ImageType type = ImageType::Simple;
    float fillAmount = 1;       // FilledHorizontal: share shown, from the left; FilledRadial: clockwise from the top
    bool preserveAspect = false;  // Simple: fit the picture's aspect inside the rectangle

    // Looks the picture up by name; an unknown name is logged and draws nothing.
    // An empty name draws the plain rectangle.
    bool SetSprite(const std::string& name);
    void SetSprite(const std::string& name, const SpriteRef& sprite);
    const std::string& SpriteName() const { return spriteName_; }
    const std::optional<SpriteRef>& Sprite() const { return sprite_; }
    // Sizes the rectangle to the picture's pixels (one pixel per canvas unit).
    void SetNativeSize();

    void Draw(const UiDrawContext& ctx) override;

private:
    void DrawSimple(const UiDrawContext& ctx, const engine::Rect& r, TextureId tex, glm::vec4 uv, glm::vec4 c);
    void DrawSliced(const UiDrawContext& ctx, const engine::Rect& r, const SpriteRef& s, glm::vec4 c);
    void DrawRadial(const UiDrawContext& ctx, const engine::Rect& r, TextureId tex, glm::vec4 uv, glm::vec4 c);

    std::string spriteName_;
    std::optional<SpriteRef> sprite_;
    bool missing_ = false;
};

}  // namespace engine
