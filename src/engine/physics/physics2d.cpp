/*
 * Offers circle queries against the current engine's physics world, and turns layer names into
 * bits of a 32-bit mask. Looking up an unknown name claims a bit for it, so masks can be built in
 * any order and a name keeps its bit while the process runs.
 */
#include "engine/physics/physics2d.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {
namespace {

// Layer names by bit. The first few keep the places such names usually have; new
// names take the free bits from 8 up, then the gaps below.
struct LayerTable {
    std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};

    int Index(const std::string& name) {
        for (int i = 0; i < 32; ++i)
            if (names[i] == name) return i;
        // Leaves out the bits named above. The first new name gets bit 8, and 27 fit before the
        // table is full and -1 is returned.
        static const int order[] = {8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                                    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 3,  6,  7};
        for (int i : order) {
            if (names[i].empty()) {
                names[i] = name;
                return i;
            }
        }
        Log::Error("No layer bit is left for '{}'", name);
        return -1;
    }
};

// Built on first use, so lookups also work during static initialisation.
LayerTable& Layers() {
    static LayerTable table;
    return table;
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircle(glm::vec2 centre, float radius, int layerMask, std::size_t maxResults,
                                                  int askerGroup) {
    // A negative radius leaves the probe without a shape.
    WorldShape probe;
    // A zero radius asks about a point.
    if (radius >= 0) probe.AddCircle(centre, std::max(radius, 1e-6f));
    return PhysicsWorld::Get(Engine::Current()).Overlap(probe, layerMask, askerGroup, maxResults);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(glm::vec2 centre, float radius, int layerMask, int askerGroup) {
    return OverlapCircle(centre, radius, layerMask, std::numeric_limits<std::size_t>::max(), askerGroup);
}

int Physics2D::LayerIndex(const std::string& name) { return Layers().Index(name); }

int Physics2D::LayerBit(const std::string& name) {
    int i = LayerIndex(name);
    // A name without a bit gives 0 and so adds nothing to a mask. The unsigned shift keeps bit 31
    // well defined.
    return i < 0 ? 0 : static_cast<int>(1u << i);
}

int Physics2D::LayerMask(const std::vector<std::string>& names) {
    int mask = 0;
    // Default (bit 0) and UI (bit 5) give 1 | 32 = 33; an empty list gives 0.
    for (auto& n : names) mask |= LayerBit(n);
    return mask;
}

void Physics2D::SetGravity(glm::vec2 gravity) { PhysicsWorld::Get(Engine::Current()).SetGravity(gravity); }
glm::vec2 Physics2D::Gravity() { return PhysicsWorld::Get(Engine::Current()).Gravity(); }

}  // namespace engine
