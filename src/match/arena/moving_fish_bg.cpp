/*
 * Advances a stored position each frame and wraps its x between two marker objects, which the
 * first frame looks up by name unless they are already set.
 */
#include "match/arena/moving_fish_bg.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "match/arena/drift.h"
#include "match/arena/sprite_size.h"

void MovingFishBG::OnFirstFrame() {
    if (!Left && !LeftName.empty()) Left = GetEngine().FindObject(LeftName);
    if (!Right && !RightName.empty()) Right = GetEngine().FindObject(RightName);
    curPos = glm::vec2(GetObject().WorldPosition());
}

void MovingFishBG::Update() {
    curPos += Direction * Speed * static_cast<float>(GetEngine().Time().deltaTime);
    // Marker positions are read each frame, so the span follows markers that move.
    if (Left && Right) curPos.x = Drift::Wrap(curPos.x, Direction.x, Size.x, Left->WorldPosition().x, Right->WorldPosition().x);
    float z = GetObject().WorldPosition().z;
    GetObject().SetWorldPosition({curPos.x, curPos.y, z});
}

void MovingFishBG::UpdateBoundCollider() {
    if (auto size = SpriteWorldSize(GetObject())) Size = *size;
}
