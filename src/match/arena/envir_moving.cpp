/*
 * Advances its own 2D position each frame, wraps both axes at the arena's edges and writes it back
 * with the object's current z.
 */
#include "match/arena/envir_moving.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "match/arena/arena_view.h"
#include "match/arena/drift.h"
#include "match/arena/sprite_size.h"

void EnvirMoving::OnFirstFrame() { curPos = glm::vec2(GetObject().WorldPosition()); }

void EnvirMoving::Update() {
    curPos += Direction * Speed * static_cast<float>(GetEngine().Time().deltaTime);
    // With no arena edges the decoration drifts on without wrapping.
    if (auto edges = ArenaView::ArenaEdges()) {
        curPos.x = Drift::Wrap(curPos.x, Direction.x, Size.x, edges->left, edges->right);
        curPos.y = Drift::Wrap(curPos.y, Direction.y, Size.y, edges->bottom, edges->top);
    }
    float z = GetObject().WorldPosition().z;
    GetObject().SetWorldPosition({curPos.x, curPos.y, z});
}

// Size stays as it was when there is no sprite.
void EnvirMoving::UpdateBoundCollider() {
    if (auto size = SpriteWorldSize(GetObject())) Size = *size;
}
