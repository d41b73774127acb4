#pragma once
// Week boundaries for the leaderboard: the first day of a time's week (its date,
// stepped back to the given weekday) and the last (that plus seven days: midnight
// at the start of the next week), and the week's number in the year.
#include "engine/core/clock.h"

#include <optional>
#include <string_view>

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTimeUtil {
public:
    static engine::SystemTime GetFirstDayOfWeek(engine::SystemTime date, DayOfWeek firstDay);
    // With the first weekday of the game's culture (Sunday).
    static engine::SystemTime GetFirstDayOfWeek(engine::SystemTime date);
    // With a weekday's English name, in any case; none for another text.
    static std::optional<engine::SystemTime> GetFirstDayOfWeek(engine::SystemTime date, std::string_view startDay);
    static engine::SystemTime GetLastDayOfWeek(engine::SystemTime date, DayOfWeek firstDay);
    static engine::SystemTime GetLastDayOfWeek(engine::SystemTime date);
    static std::optional<engine::SystemTime> GetLastDayOfWeek(engine::SystemTime date, std::string_view startDay);

    // The week of the year of a UTC date: week 1 holds January 1 and weeks begin on
    // Monday, so the first and last weeks may be short.
    static int WeekOfYear(engine::SystemTime date);
    static int Year(engine::SystemTime date);
};
