#pragma once
// Places rectangles on pages of at most a given size with a skyline packer, tallest
// first. A page is cut to what lands on it (sides a multiple of 4, not powers of
// two): the renderer keeps every page drawn in memory, so empty page is wasted memory.
#include <string>
#include <vector>

namespace bake {

struct PackItem {
    int width = 0, height = 0;  // already including any padding
};

struct Placement {
    int page = 0;
    int x = 0, y = 0;
};

struct PageSize {
    int width = 0, height = 0;
};

struct PackResult {
    std::vector<Placement> placements;  // one per item, in the items' order
    std::vector<PageSize> pages;
};

// Throws std::runtime_error if an item is larger than a page can be.
PackResult Pack(const std::vector<PackItem>& items, int maxPageSize);

}  // namespace bake
