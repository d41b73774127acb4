#pragma once
// A drawing into a texture (a camera's target), rendered before the window's list
// in the same frame, so the window can show it at once.
#include "engine/render/draw_list.h"

#include <glm/glm.hpp>

namespace engine {

struct RenderPass {
    TextureId target = 0;  // a texture made by Textures::AddTarget
    glm::vec4 clear{0, 0, 0, 0};
    DrawList list;
};

}  // namespace engine
