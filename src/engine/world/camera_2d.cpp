/*
 * Orders the cameras, picks the main one and converts between world units and pixels. The world's
 * y points up and the pixels' y points down from the top left corner, so each conversion flips it.
 * Only the object's position and orthographicSize shape the view; its rotation is not used.
 */
#include "engine/world/camera_2d.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

std::vector<Camera2D*> Camera2D::All(Engine& engine) {
    std::vector<Camera2D*> cameras = engine.FindComponents<Camera2D>();
    // Equal depths keep creation order.
    std::sort(cameras.begin(), cameras.end(), [](Camera2D* a, Camera2D* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->Id() < b->Id();
    });
    return cameras;
}

// A "MainCamera" tag wins even if that camera draws to a texture; otherwise it is the lowest-depth
// camera without one. Null when there is no current engine or no camera fits.
Camera2D* Camera2D::Main() {
    if (!Engine::HasCurrent()) return nullptr;
    std::vector<Camera2D*> cameras = All(Engine::Current());
    for (Camera2D* c : cameras)
        if (c->GetObject().tag == "MainCamera") return c;
    for (Camera2D* c : cameras)
        if (!c->targetTexture) return c;
    return nullptr;
}

bool Camera2D::Sees(const std::string& layer) const {
    // An empty mask sees every layer.
    return cullingMask.empty() || std::find(cullingMask.begin(), cullingMask.end(), layer) != cullingMask.end();
}

glm::ivec2 Camera2D::PixelSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    const ScreenInfo& screen = GetEngine().Screen();
    return {screen.width, screen.height};
}

float Camera2D::PixelsPerUnit() const {
    // orthographicSize is half the view's height in world units: 5 on a 720 pixel high target
    // gives 72 pixels per unit. The floor avoids dividing by zero.
    float half = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return static_cast<float>(PixelSize().y) * 0.5f / half;
}

glm::mat4 Camera2D::WorldToPixels() const {
    glm::vec2 size = PixelSize();
    glm::vec3 centre = GetObject().WorldPosition();
    float ppu = PixelsPerUnit();
    // Applied to a point from the last call back: move the camera to the origin, scale and flip y,
    // then shift to the middle. At 1280x720 and 72 pixels per unit, a camera at (2, 1) puts (3, 2)
    // at (712, 288).
    glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(size * 0.5f, 0));
    m = glm::scale(m, glm::vec3(ppu, -ppu, 1));
    return glm::translate(m, glm::vec3(-centre.x, -centre.y, 0));
}

glm::vec2 Camera2D::WorldToScreen(glm::vec2 world) const {
    glm::vec4 p = WorldToPixels() * glm::vec4(world, 0, 1);
    return {p.x, p.y};
}

glm::vec2 Camera2D::ScreenToWorld(glm::vec2 pixels) const {
    glm::vec2 size = PixelSize();
    glm::vec3 centre = GetObject().WorldPosition();
    float ppu = PixelsPerUnit();
    // Undoes WorldToPixels by hand, so the two must change together: (712, 288) comes back as (3,
    // 2).
    return {centre.x + (pixels.x - size.x * 0.5f) / ppu, centre.y - (pixels.y - size.y * 0.5f) / ppu};
}

Rect Camera2D::ViewRect() const {
    glm::vec2 half = glm::vec2(PixelSize()) * 0.5f / PixelsPerUnit();
    glm::vec2 centre(GetObject().WorldPosition());
    return {centre - half, centre + half};
}

}  // namespace engine
