#pragma once
// The world's sorting layers, back to front. A renderer names its layer; drawing
// sorts by the layer's place here, then by order in layer, then by tree order.
#include <array>
#include <string_view>

namespace engine {

class SortingLayers {
public:
    static constexpr std::array<std::string_view, 6> Names{"Background", "Default", "Fish",
                                                           "Effect",     "Foreground", "UI"};
    // The layer's place, back to front; -1 for a name that is not a layer.
    static int IndexOf(std::string_view name);
    static bool Has(std::string_view name) { return IndexOf(name) >= 0; }
};

}  // namespace engine
