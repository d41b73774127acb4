#pragma once
// A small ISO 8601 reader and writer for dates and UTC date-times
// ("2026-12-29", "2026-12-29T08:30:00Z", "2026-12-29T08:30:00.250+02:00").
#include "engine/core/clock.h"

#include <optional>
#include <string>

namespace engine {

std::optional<SystemTime> ParseIsoDate(const std::string& text);
// "2026-12-29T08:30:00Z" (whole seconds, UTC).
std::string FormatIsoDateTime(SystemTime time);
// "2026-12-29" (the UTC date).
std::string FormatIsoDate(SystemTime time);

}  // namespace engine
