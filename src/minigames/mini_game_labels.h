#pragma once
// Small text helpers of the mini games' popups.
#include <algorithm>
#include <cctype>
#include <string>

namespace MiniGameLabels {

inline std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace MiniGameLabels
