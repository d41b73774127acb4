#pragma once
// A UI element that shows a whole texture, usually one a camera draws into (the
// menu's fish preview), stretched over its rectangle.
#include "engine/ui/graphic.h"
#include "engine/world/render_texture.h"

#include <memory>
#include <string>

namespace engine {

class RawImage final : public Graphic {
public:
    std::shared_ptr<RenderTexture> texture;
    glm::vec4 uvRect{0, 0, 1, 1};  // u0, v0, u1, v1 (v down)

    // Shows the render texture of that name, made at that size if new.
    void SetTexture(const std::string& name, int width, int height);
    void Draw(const UiDrawContext& ctx) override;
};

}  // namespace engine
