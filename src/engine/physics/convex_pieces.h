#pragma once
// Cuts a simple outline (either winding, convex or not) into convex pieces that
// Box2D can test: the outline itself when it is convex and small enough, else
// triangles by ear clipping. Pieces are counter-clockwise lists of indices into
// the outline.
#include <glm/glm.hpp>

#include <vector>

namespace engine {

std::vector<std::vector<int>> ConvexPieces(const std::vector<glm::vec2>& outline);

}  // namespace engine
