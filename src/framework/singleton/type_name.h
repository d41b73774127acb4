#pragma once
// Lets a class name itself (holder objects and log lines use the name), so that no
// name depends on how the compiler spells types.
//
//   class MessageBus : public SingletonMono<MessageBus> {
//   public:
//       GFRAMEWORK_TYPE_NAME(MessageBus)
//   };
#include <concepts>
#include <string_view>

#define GFRAMEWORK_TYPE_NAME(T) \
    static constexpr std::string_view TypeName() { return #T; }

namespace GFramework {

template <class T>
concept NamedType = requires {
    { T::TypeName() } -> std::convertible_to<std::string_view>;
};

}  // namespace GFramework
