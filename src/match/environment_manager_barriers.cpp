// The arena's barrier outlines, read from the polygon colliders of its barriers.
#include "engine/core/object.h"
#include "engine/physics/polygon_collider2d.h"
#include "match/environment_manager.h"

std::vector<std::vector<glm::vec2>> EnvironmentManager::BarrierPolygons() const {
    std::vector<std::vector<glm::vec2>> polygons;
    for (const auto& barrier : ListBarrier) {
        if (!barrier) continue;
        auto* collider = barrier->GetComponent<engine::PolygonCollider2D>();
        if (!collider || collider->points.empty()) continue;
        // Local scale and world position only: barriers are never rotated.
        glm::vec3 scale = barrier->transform.localScale;
        glm::vec3 position = barrier->WorldPosition();
        std::vector<glm::vec2> world;
        world.reserve(collider->points.size());
        for (glm::vec2 p : collider->points) world.emplace_back(p.x * scale.x + position.x, p.y * scale.y + position.y);
        polygons.push_back(std::move(world));
    }
    return polygons;
}
