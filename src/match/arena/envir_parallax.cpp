/*
 * Shifts the layer in proportion to the camera's displacement since the last late update, then
 * recycles its tiles against the same view.
 */
#include "match/arena/envir_parallax.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "match/arena/tile_row.h"

void EnvirParallax::OnFirstFrame() {
    if (Elements.empty()) Elements = TileRow::ChildrenOf(GetObject());
    curPostion = glm::vec2(GetObject().WorldPosition());
    if (auto view = ArenaView::Camera()) lastCameraPos = view->centre;
}

void EnvirParallax::LateUpdate() {
    auto view = ArenaView::Camera();
    if (!view) return;
    direction = view->centre - lastCameraPos;
    float dt = static_cast<float>(GetEngine().Time().deltaTime);
    // A positive moveSpeed carries the layer along with the camera, a negative one against it:
    // speed 2, camera step 0.5 and dt 0.02 give 0.02.
    curPostion.x += moveSpeed * direction.x * dt;
    if (!LockY) curPostion.y += direction.y * moveSpeed * dt;
    glm::vec3 p = GetObject().WorldPosition();
    GetObject().SetWorldPosition({curPostion.x, curPostion.y, p.z});
    lastCameraPos = view->centre;
    if (UpdateChildPos) {
        cameraBound = *view;
        TileRow::UpdatePos(Elements, ElementLength, cameraBound, direction.x > 0);
    }
}
