#pragma once
// The random streams the content tables draw from: the running engine's named
// streams, so that the same seed gives the same picks. Without an engine (a tool or
// a test that has none) one fixed stream per name stands in.
#include "engine/core/random.h"

#include <string>

namespace data {

engine::RandomStream& ContentRandom(const std::string& stream);

// Stream names: picks that shape play, bot equipment and names, and looks only.
inline constexpr const char* kGameplayStream = "gameplay";
inline constexpr const char* kBotsStream = "bots";
inline constexpr const char* kCosmeticStream = "cosmetic";

}  // namespace data
