/*
 * Finds a layer by a linear, case-sensitive scan of the short name table.
 */
#include "engine/world/sorting_layers.h"

namespace engine {

int SortingLayers::IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
