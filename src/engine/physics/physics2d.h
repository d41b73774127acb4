#pragma once
// Questions to the physics of the running engine: overlap queries that see this
// frame's transforms, the table of layer names to mask bits, and gravity.
#include <glm/glm.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int AllLayers = -1;

    // Active colliders whose shapes touch the circle (triggers included), whose
    // object's layer is in the mask. Ordered by creation, except that colliders of
    // the asker's own group (a non-zero pairGroup) come last; at most maxResults.
    static std::vector<Collider2D*> OverlapCircle(glm::vec2 centre, float radius, int layerMask,
                                                  std::size_t maxResults, int askerGroup = 0);
    static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 centre, float radius, int layerMask = AllLayers,
                                                     int askerGroup = 0);

    // Layers are names; each gets one of 32 bits, the first time it is asked for.
    static int LayerIndex(const std::string& name);  // -1 once all bits are taken
    static int LayerBit(const std::string& name);    // 1 << index, or 0
    static int LayerMask(const std::vector<std::string>& names);

    // Gravity of the rigid bodies (world units per second squared).
    static void SetGravity(glm::vec2 gravity);
    static glm::vec2 Gravity();
};

}  // namespace engine
