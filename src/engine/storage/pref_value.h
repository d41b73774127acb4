#pragma once
// The three kinds of value the preference store holds, and the table of them.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;
// Sorted by key, so the written file has a stable order.
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

}  // namespace engine
