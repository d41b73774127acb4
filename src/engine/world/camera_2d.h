#pragma once
// An orthographic view of the world from its object's position: `orthographicSize`
// world units from the centre to the top edge. Cameras draw by ascending depth,
// each filling its view with its background colour first (a transparent one lays
// over the cameras below); window cameras draw under every UI canvas, a camera with
// a target texture draws into it instead.
#include "engine/core/component.h"
#include "engine/ui/rect.h"
#include "engine/world/render_texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera2D final : public Component {
public:
    float orthographicSize = 5;
    glm::vec4 backgroundColor{0, 0, 0, 1};
    int depth = 0;
    // Layer names of the objects it draws; empty draws every layer.
    std::vector<std::string> cullingMask;
    std::shared_ptr<RenderTexture> targetTexture;

    // The active camera tagged "MainCamera", else the window camera of the lowest
    // depth; null when there is none.
    static Camera2D* Main();
    // Active cameras in drawing order (depth, then creation).
    static std::vector<Camera2D*> All(Engine& engine);

    bool Sees(const std::string& layer) const;
    // The drawn area's size in pixels (the target's or the window's).
    glm::ivec2 PixelSize() const;
    float PixelsPerUnit() const;
    // Window (or target) pixels, y down, to world units and back.
    glm::vec2 ScreenToWorld(glm::vec2 pixels) const;
    glm::vec2 WorldToScreen(glm::vec2 world) const;
    // The world rectangle it shows.
    Rect ViewRect() const;
    // World units to pixels (y down) of the drawn area.
    glm::mat4 WorldToPixels() const;

    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
