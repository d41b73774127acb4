#pragma once
// What the arena's movers read each frame: the visible rectangle of the gameplay
// camera (centre and half extents) and the x and y of the arena's edge markers.
#include <glm/glm.hpp>

#include <optional>

namespace ArenaView {

struct CameraRect {
    glm::vec2 centre{0, 0};
    glm::vec2 half{0, 0};
    float Left() const { return centre.x - half.x; }
    float Right() const { return centre.x + half.x; }
};

struct Edges {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// None while no camera draws the arena.
std::optional<CameraRect> Camera();
// None while the map has no arena manager.
std::optional<Edges> ArenaEdges();

}  // namespace ArenaView
