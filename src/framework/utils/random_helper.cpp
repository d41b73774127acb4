/*
 * Draws indices from XRandom's stream. WeightedChoice visits the weights in the order
 * ShuffledIndices gives and subtracts each from a random share of the sum until one exceeds the
 * rest.
 */
#include "framework/utils/random_helper.h"

#include "framework/utils/xrandom.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

int RandomHelper::WeightedChoice(std::span<const float> weights) {
    if (weights.empty()) throw std::invalid_argument("WeightedChoice needs at least one weight");
    const int n = static_cast<int>(weights.size());
    if (n == 1) return 0;
    float sum = 0;
    for (float w : weights) sum += w;
    if (sum <= 0) return XRandom::Range(0, n);
    float r = sum * XRandom::NextFloat();
    for (int i : ShuffledIndices(n)) {
        // With weights 1 and 3 visited in order and r = 2.5, 1 is passed, r becomes 1.5 and index
        // 1 wins.
        if (weights[i] > r) return i;
        r -= weights[i];
    }
    return XRandom::Range(0, n);  // rounding left nothing
}

std::vector<int> RandomHelper::ShuffledIndices(int count) {
    std::vector<int> order(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    for (int i = count - 1; i > 0; --i) std::swap(order[i], order[XRandom::Range(0, i + 1)]);
    return order;
}
