#pragma once
// Small text helpers shared by the delimited-text readers: trimming, comparison
// ignoring case, invariant number reading and a readable type name for warnings.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace GFramework::Utils::Cells {

std::string_view Trim(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::vector<std::string_view> Split(std::string_view s, char separator);

// Invariant number rules: surrounding blanks and a leading sign allowed, a point for
// decimals, nothing else in the text.
template <class N> std::optional<N> ParseNumber(std::string_view s) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    N value{};
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (err != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

template <class T> constexpr std::string_view TypeLabel() {
    if constexpr (std::is_same_v<T, std::string>) return "string";
    std::string_view p = __PRETTY_FUNCTION__;
    auto start = p.find("T = ");
    auto end = p.find_first_of(";]", start);
    if (start == std::string_view::npos || end == std::string_view::npos) return "?";
    return p.substr(start + 4, end - start - 4);
}

}  // namespace GFramework::Utils::Cells
