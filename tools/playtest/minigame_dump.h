#pragma once
// The physical mini games' part of the playtest: their state in the dump (the
// game's state, the fish, the drawn line or the chosen shield, whether a popup was
// opened), and the stroke command, a finger drawn through screen points.
#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace bladefin {

std::optional<std::string> PhysicalMiniGameDumpJson(engine::Engine& engine);

// The presses, moves and releases of one finger through the points, a move at
// least every `step` pixels; each is a frame of its own.
struct StrokeStep {
    enum Kind { Press, Move, Release } kind;
    glm::vec2 at{0};
};
std::vector<StrokeStep> StrokeSteps(const std::vector<glm::vec2>& points, float step);

}  // namespace bladefin
