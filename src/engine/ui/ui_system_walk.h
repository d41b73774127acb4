#pragma once
// Private to the UI system: the state carried down the tree while walking the
// canvases in drawing order, and the graphics that can take a touch.
#include "engine/ui/ui_system.h"

#include <glm/glm.hpp>

namespace engine {

struct UiSystem::NodeState {
    Object* object = nullptr;
    glm::mat4 matrix{1};  // local canvas units to UI world (window pixels, y up)
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    int canvasOrder = 0;
    // Set under a mask: the UI world rectangle that drawing and touches keep to.
    bool clipped = false;
    Rect clip;
    bool InsideClip(glm::vec2 world) const { return !clipped || clip.Contains(world); }
    // Under a view waiting for its pages (ShowWhenPagesIn): its slot + 1, else 0.
    int held = 0;
};

struct UiSystem::Candidate {
    Ref<Graphic> graphic;
    glm::mat4 matrix{1};
    bool clipped = false;
    Rect clip;
    bool blocksOnly = false;  // under a view not shown yet: stops touches, takes none
};

// The clip rectangle in window pixels for the draw list.
ClipRect WindowClip(const Rect& worldClip, float windowHeight);

}  // namespace engine
