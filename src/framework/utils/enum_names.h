#pragma once
// Names for the values of an enumeration, for readers that meet them as text. An
// enumeration gets them from its value list, declared once:
//
//   #define RARITY_VALUES(V) V(Normal, 0) V(Rare, 1) V(Legend, 2)
//   GFRAMEWORK_ENUM(Rarity, RARITY_VALUES)          // at namespace scope
//   GFRAMEWORK_MEMBER_ENUM(Kind, KIND_VALUES)       // inside a class
//
// or by declaring `constexpr auto EnumNames(E)` beside it, returning pairs of name
// and value (found by argument-dependent lookup).
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#define GFRAMEWORK_ENUM_VALUE_(name, value) name = value,
#define GFRAMEWORK_ENUM_NAME_(name, value) std::pair<std::string_view, EnumType_>{#name, EnumType_::name},
#define GFRAMEWORK_ENUM_BODY_(Name, LIST)                                         \
    enum class Name : int { LIST(GFRAMEWORK_ENUM_VALUE_) };
#define GFRAMEWORK_ENUM(Name, LIST)                                               \
    GFRAMEWORK_ENUM_BODY_(Name, LIST)                                             \
    constexpr auto EnumNames(Name) {                                              \
        using EnumType_ = Name;                                                   \
        return std::array{LIST(GFRAMEWORK_ENUM_NAME_)};                           \
    }
#define GFRAMEWORK_MEMBER_ENUM(Name, LIST)                                        \
    GFRAMEWORK_ENUM_BODY_(Name, LIST)                                             \
    friend constexpr auto EnumNames(Name) {                                       \
        using EnumType_ = Name;                                                   \
        return std::array{LIST(GFRAMEWORK_ENUM_NAME_)};                           \
    }

namespace GFramework {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumNames(e); };

// The value of that exact name, or of that name ignoring case.
template <NamedEnum E> std::optional<E> EnumFromName(std::string_view name, bool ignoreCase = false) {
    auto same = [ignoreCase](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (ignoreCase) {
                if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
                if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
            }
            if (x != y) return false;
        }
        return true;
    };
    for (auto& [n, v] : EnumNames(E{}))
        if (same(n, name)) return v;
    return std::nullopt;
}

template <NamedEnum E> std::string_view EnumName(E value) {
    for (auto& [n, v] : EnumNames(E{}))
        if (v == value) return n;
    return {};
}

}  // namespace GFramework
