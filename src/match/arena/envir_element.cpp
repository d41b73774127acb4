/*
 * Late update compares the camera's centre with the last one stored, and the sign of the x
 * movement picks which end of the tile row is recycled.
 */
#include "match/arena/envir_element.h"

#include "match/arena/tile_row.h"

#include <glm/geometric.hpp>

void EnvirElement::OnFirstFrame() {
    if (Elements.empty()) Elements = TileRow::ChildrenOf(GetObject());
    if (auto view = ArenaView::Camera()) lastCameraPos = view->centre;
}

void EnvirElement::LateUpdate() {
    auto view = ArenaView::Camera();
    if (!view) return;
    cameraBound = *view;
    glm::vec2 moved = view->centre - lastCameraPos;
    // Normalizing a zero vector would divide by zero.
    direction = glm::length(moved) < 0.00001f ? glm::vec2(0, 0) : glm::normalize(moved);
    TileRow::UpdatePos(Elements, ElementLength, cameraBound, direction.x > 0);
    lastCameraPos = view->centre;
}
