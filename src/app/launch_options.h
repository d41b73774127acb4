#pragma once
// Reading the programs' flags.
#include "engine/core/clock.h"

#include <optional>
#include <string>

namespace bladefin {

// "1280x720" -> 1280, 720 (each from 320 to 7680).
bool ParseSize(const std::string& text, int& width, int& height);
std::optional<engine::SystemTime> ParseIsoDate(const std::string& text);

}  // namespace bladefin
