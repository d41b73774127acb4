#include "rect_packer.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <stdexcept>

namespace bake {
namespace {

// Shelf packing of `order` (indices into items) into a w x h page; returns how many
// of them fit, in order, and their places.
std::size_t Shelve(const std::vector<PackItem>& items, const std::vector<std::size_t>& order, std::size_t from,
                   int w, int h, std::vector<Placement>& out, int page) {
    int x = 0, y = 0, shelf = 0;
    std::size_t i = from;
    for (; i < order.size(); ++i) {
        const PackItem& item = items[order[i]];
        if (x + item.width > w) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        if (item.width > w || y + item.height > h) break;
        out[order[i]] = {page, x, y};
        x += item.width;
        shelf = std::max(shelf, item.height);
    }
    return i - from;
}

}  // namespace

PackResult Pack(const std::vector<PackItem>& items, int maxPageSize) {
    PackResult result;
    result.placements.resize(items.size());
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (items[a].height != items[b].height) return items[a].height > items[b].height;
        if (items[a].width != items[b].width) return items[a].width > items[b].width;
        return a < b;
    });
    for (auto& item : items)
        if (item.width > maxPageSize || item.height > maxPageSize)
            throw std::runtime_error("a picture of " + std::to_string(item.width) + "x" + std::to_string(item.height) +
                                     " doesn't fit on a page of " + std::to_string(maxPageSize));

    // Page sizes to try, smallest area first, squarer first among equals.
    std::vector<PageSize> sizes;
    for (int h = 16; h <= maxPageSize; h *= 2)
        for (int w = 16; w <= maxPageSize; w *= 2) sizes.push_back({w, h});
    std::sort(sizes.begin(), sizes.end(), [](const PageSize& a, const PageSize& b) {
        long long areaA = 1LL * a.width * a.height, areaB = 1LL * b.width * b.height;
        if (areaA != areaB) return areaA < areaB;
        int skewA = std::abs(a.width - a.height), skewB = std::abs(b.width - b.height);
        if (skewA != skewB) return skewA < skewB;
        return a.width > b.width;
    });

    std::size_t done = 0;
    while (done < order.size()) {
        int page = static_cast<int>(result.pages.size());
        std::vector<Placement> trial(items.size());
        bool placed = false;
        // The smallest page that takes everything left; failing that, a page of
        // the largest size takes what fits and the rest goes on to a new page.
        for (const PageSize& size : sizes) {
            if (Shelve(items, order, done, size.width, size.height, trial, page) == order.size() - done) {
                for (std::size_t i = done; i < order.size(); ++i) result.placements[order[i]] = trial[order[i]];
                result.pages.push_back(size);
                done = order.size();
                placed = true;
                break;
            }
        }
        if (placed) break;
        std::size_t n = Shelve(items, order, done, maxPageSize, maxPageSize, trial, page);
        for (std::size_t i = done; i < done + n; ++i) result.placements[order[i]] = trial[order[i]];
        result.pages.push_back({maxPageSize, maxPageSize});
        done += n;
    }
    return result;
}

}  // namespace bake
