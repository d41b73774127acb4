#pragma once
// Counters of the saved document that play adds to stop at their type's limits
// instead of wrapping: a balance at its maximum stays there when a reward comes.
#include <cstdint>
#include <limits>

namespace Saturating {

inline int Add(int a, int b) {
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

inline int Subtract(int a, int b) {
    std::int64_t diff = static_cast<std::int64_t>(a) - b;
    if (diff > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (diff < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(diff);
}

inline int Negate(int a) { return a == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -a; }

// A balance: never below zero, never past the maximum.
inline int Balance(std::int64_t value) {
    if (value < 0) return 0;
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace Saturating
