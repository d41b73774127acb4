#pragma once
// Base of everything drawn in the world (sprites, rigs, particles, trails): its
// sorting layer and order in it, and a tint. The world draw system calls Draw once
// a drawn frame for each camera that sees the object's layer, or, under a UI node,
// in that canvas's place.
#include "engine/core/component.h"
#include "engine/ui/rect.h"
#include "engine/world/world_draw_context.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask };

class Renderer2D : public Component {
public:
    std::string sortingLayer = "Default";  // one of SortingLayers::Names
    int orderInLayer = 0;
    glm::vec4 color{1, 1, 1, 1};
    // VisibleInsideMask: drawn only inside a mask of the view it stands in, so
    // nowhere under a camera, which has no masks.
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    virtual void Draw(WorldDrawContext& ctx) = 0;
    // The box, in its object's local units, that everything it draws stays in;
    // a camera skips a renderer whose box lies outside its view. False when not
    // known (world-space particles): it is then always drawn.
    virtual bool LocalBounds(Rect& out) const { return false; }

    // The sorting layer's place (an unknown name sorts as "Default").
    int SortingLayerIndex() const;
    // The tint with the context's alpha applied.
    glm::vec4 DrawColor(const WorldDrawContext& ctx) const {
        glm::vec4 c = color;
        c.a *= ctx.Alpha();
        return c;
    }
};

}  // namespace engine
