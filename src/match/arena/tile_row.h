#pragma once
// Recycling of a row of equal tiles as the camera travels: a tile that falls out of
// the view on the side the camera leaves moves to the far end of the row.
#include "engine/core/ref.h"
#include "match/arena/arena_view.h"

#include <vector>

namespace engine { class Object; }

namespace TileRow {

// One pass over the tiles; `movingRight` is the camera's last horizontal move.
void UpdatePos(const std::vector<engine::Ref<engine::Object>>& tiles, float elementLength,
               const ArenaView::CameraRect& view, bool movingRight);

// The object's children, as authored, when no tiles were listed.
std::vector<engine::Ref<engine::Object>> ChildrenOf(engine::Object& parent);

}  // namespace TileRow
