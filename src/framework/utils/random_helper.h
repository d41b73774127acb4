#pragma once
// Weighted random choice over the framework's random source (XRandom).
#include <span>
#include <vector>

class RandomHelper {
public:
    // An index drawn with chances proportional to the weights; uniform when they sum
    // to 0 or less. No weights at all is an error (std::invalid_argument).
    static int WeightedChoice(std::span<const float> weights);
    template <class T> static const T& WeightedChoice(const std::vector<T>& list, std::span<const float> weights) {
        return list.at(static_cast<std::size_t>(WeightedChoice(weights)));
    }
    // 0 .. count - 1 in a fresh random order.
    static std::vector<int> ShuffledIndices(int count);
};
