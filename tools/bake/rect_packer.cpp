#include "rect_packer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kSideStep = 4;

int RoundUp(int v) { return (v + kSideStep - 1) / kSideStep * kSideStep; }

// The top edge of what is placed so far, as runs of equal height from left to right.
class Skyline {
public:
    Skyline(int width, int height) : width_(width), height_(height) { runs_.push_back({0, 0, width}); }

    // Bottom-left rule (y grows downwards): the place where the item's far edge is
    // lowest, leftmost among equals. False when it fits nowhere.
    bool Place(int w, int h, int& outX, int& outY) {
        int bestBottom = std::numeric_limits<int>::max(), bestX = 0, bestY = 0;
        bool found = false;
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            int x = runs_[i].x;
            if (x + w > width_) break;
            int y = 0;
            for (std::size_t j = i; j < runs_.size() && runs_[j].x < x + w; ++j) y = std::max(y, runs_[j].y);
            if (y + h > height_ || y + h >= bestBottom) continue;
            bestBottom = y + h, bestX = x, bestY = y, found = true;
        }
        if (!found) return false;
        Raise(bestX, w, bestY + h);
        used_ = std::max(used_, bestY + h);
        outX = bestX, outY = bestY;
        return true;
    }

    int UsedHeight() const { return used_; }

private:
    struct Run {
        int x, y, width;
    };

    void Raise(int x, int w, int top) {
        std::vector<Run> next;
        for (const Run& r : runs_) {
            int end = r.x + r.width;
            if (end <= x || r.x >= x + w) {
                next.push_back(r);
                continue;
            }
            if (r.x < x) next.push_back({r.x, r.y, x - r.x});
            if (r.x <= x) next.push_back({x, top, w});
            if (end > x + w) next.push_back({x + w, r.y, end - (x + w)});
        }
        runs_.clear();
        for (const Run& r : next) {
            if (!runs_.empty() && runs_.back().y == r.y) runs_.back().width += r.width;
            else runs_.push_back(r);
        }
    }

    int width_, height_, used_ = 0;
    std::vector<Run> runs_;
};

// Packs `order` (indices into items) onto one w x h page: places what fits, in order,
// into `out` and returns the indices that didn't fit (only the first with `allOrNone`).
std::vector<std::size_t> Fill(const std::vector<PackItem>& items, const std::vector<std::size_t>& order, int w, int h,
                              int page, std::vector<Placement>& out, int& usedHeight, bool allOrNone) {
    Skyline sky(w, h);
    std::vector<std::size_t> left;
    for (std::size_t i : order) {
        int x = 0, y = 0;
        if (sky.Place(items[i].width, items[i].height, x, y)) {
            out[i] = {page, x, y};
        } else {
            left.push_back(i);
            if (allOrNone) break;
        }
    }
    usedHeight = sky.UsedHeight();
    return left;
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

    while (!order.empty()) {
        int page = static_cast<int>(result.pages.size());
        int widest = 0, tallest = 0;
        for (std::size_t i : order) widest = std::max(widest, items[i].width), tallest = std::max(tallest, items[i].height);
        // The narrowest-area page that takes everything left: every width from the
        // widest picture up, each packed as tall as it needs.
        long long bestArea = std::numeric_limits<long long>::max();
        PageSize best;
        std::vector<Placement> bestPlaces;
        for (int w = RoundUp(widest); w <= maxPageSize; w += kSideStep) {
            if (1LL * w * tallest >= bestArea) break;  // no page this wide can beat the best
            std::vector<Placement> trial(items.size());
            int used = 0;
            if (!Fill(items, order, w, maxPageSize, page, trial, used, true).empty()) continue;
            int h = std::min(maxPageSize, RoundUp(used));
            long long area = 1LL * w * h;
            bool better = area < bestArea || (area == bestArea && std::abs(w - h) < std::abs(best.width - best.height));
            if (better) bestArea = area, best = {w, h}, bestPlaces = std::move(trial);
        }
        if (bestArea != std::numeric_limits<long long>::max()) {
            for (std::size_t i : order) result.placements[i] = bestPlaces[i];
            result.pages.push_back(best);
            break;
        }
        // Too much for one page: a full page takes what fits and the rest goes on.
        int used = 0;
        std::vector<std::size_t> left = Fill(items, order, maxPageSize, maxPageSize, page, result.placements, used, false);
        result.pages.push_back({maxPageSize, std::min(maxPageSize, RoundUp(used))});
        order = std::move(left);
    }
    return result;
}

}  // namespace bake
