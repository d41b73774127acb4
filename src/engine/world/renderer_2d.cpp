/*
 * Looks the layer name up on each call, so a changed sortingLayer counts at once.
 */
#include "engine/world/renderer_2d.h"

#include "engine/world/sorting_layers.h"

namespace engine {

int Renderer2D::SortingLayerIndex() const {
    int i = SortingLayers::IndexOf(sortingLayer);
    return i >= 0 ? i : SortingLayers::IndexOf("Default");
}

}  // namespace engine
