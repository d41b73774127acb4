#pragma once
// The one text form of dates in the game: ISO 8601 in UTC, the same on every machine
// and in every language ("2026-12-29T08:30:00Z"). Reading also takes a date alone,
// minutes without seconds, fractions of a second, a space for the "T" and a zone
// offset; a text without a zone is read as UTC.
#include "engine/core/clock.h"

#include <optional>
#include <string>
#include <string_view>

class IsoDate {
public:
    static std::optional<engine::SystemTime> Parse(std::string_view text);
    // Whole seconds, always with the "Z".
    static std::string Format(engine::SystemTime time);
};
