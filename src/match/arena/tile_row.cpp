/*
 * Recycles tiles by comparing each one's trailing edge with the view and measuring the row's
 * current end again for each tile it moves.
 */
#include "match/arena/tile_row.h"

#include "engine/core/object.h"

#include <algorithm>
#include <limits>

namespace TileRow {

void UpdatePos(const std::vector<engine::Ref<engine::Object>>& tiles, float elementLength,
               const ArenaView::CameraRect& view, bool movingRight) {
    const float half = elementLength / 2;
    for (const auto& tile : tiles) {
        if (!tile) continue;
        glm::vec3 p = tile->WorldPosition();
        // The neighbour is read from the tiles as they stand before this one moves.
        if (movingRight) {
            // With elementLength 20 and the view's left at 30, a tile at 19 ends at 29 and moves,
            // while one at 20 ends at 30 and stays.
            if (p.x + half >= view.Left()) continue;
            // The lowest float, since min() is the smallest positive one and would hide negative
            // positions.
            float largest = -std::numeric_limits<float>::max();
            for (const auto& t : tiles)
                if (t) largest = std::max(largest, t->WorldPosition().x);
            p.x = largest + half;
            tile->SetWorldPosition(p);
        } else {
            // The mirror case, also taken when the camera has no horizontal movement.
            if (p.x - half <= view.Right()) continue;
            float smallest = std::numeric_limits<float>::max();
            for (const auto& t : tiles)
                if (t) smallest = std::min(smallest, t->WorldPosition().x);
            p.x = smallest - half;
            tile->SetWorldPosition(p);
        }
    }
}

std::vector<engine::Ref<engine::Object>> ChildrenOf(engine::Object& parent) {
    std::vector<engine::Ref<engine::Object>> out;
    for (const auto& child : parent.Children()) out.emplace_back(child.get());
    return out;
}

}  // namespace TileRow
