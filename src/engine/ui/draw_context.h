#pragma once
// What a UI graphic needs to draw itself: the list to append to, its matrix from
// local canvas units to UI world (window pixels, y up), the alpha of the groups
// above it, the canvas scale and its sort key.
#include "engine/render/draw_list.h"

#include <glm/glm.hpp>

namespace engine {

struct UiDrawContext {
    DrawList* list = nullptr;
    glm::mat4 matrix{1};
    float windowHeight = 0;
    float alpha = 1;
    float pixelsPerUnit = 1;
    SortKey key;

    // A local point in window pixels (y down).
    glm::vec2 ToWindow(glm::vec2 local) const {
        glm::vec4 w = matrix * glm::vec4(local, 0, 1);
        return {w.x, windowHeight - w.y};
    }
};

}  // namespace engine
