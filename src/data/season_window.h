#pragma once
// A window of the year's days, "MM-DD" to "MM-DD" in UTC, both days included; a
// window whose start comes after its end runs over the new year. The remote values
// give the seasonal events their windows this way.
#include "engine/core/clock.h"

#include <optional>
#include <string>

namespace SeasonWindow {

// "MM-DD" as month * 100 + day, or nothing when the text is not a day of the year.
std::optional<int> MonthDay(const std::string& text);
// Whether the UTC day of `now` lies in the window; a window with an end that does
// not read as a day holds no day.
bool Contains(const std::string& start, const std::string& end, engine::SystemTime now);

}  // namespace SeasonWindow
