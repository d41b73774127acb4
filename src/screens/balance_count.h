#pragma once
// The count of a balance label: the running value from the balance before the
// last change to the balance now, over two seconds with the default easing,
// rounded to the nearest integer (halves to the even neighbour); at the end the
// balance as it is then.
#include "engine/core/ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Component;
class Label;
}  // namespace engine

namespace balance {

inline constexpr double kCountSeconds = 2.0;

// The text a label shows for a balance.
std::string Text(long long value);
// Starts a count on `owner` (it dies with it) from the value in `running`, which
// the count keeps up to date as it goes; `balanceAtEnd` is read when it ends.
void Count(engine::Component& owner, engine::Ref<engine::Label> text, std::shared_ptr<long long> running, long long to,
           std::function<long long()> balanceAtEnd);

}  // namespace balance
