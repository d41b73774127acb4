/*
 * Turns a time into its UTC date and works out week bounds, week number and year from it. The week
 * bounds start on a weekday the caller picks, Sunday by default, whereas WeekOfYear counts weeks
 * from Monday, so the two need not agree.
 */
#include "services/date_time_util.h"

#include <array>
#include <cctype>
#include <chrono>
#include <string>

namespace {

using namespace std::chrono;

// Rounds down to midnight, also for times before 1970, where a plain cast would round up.
sys_days DateOf(engine::SystemTime t) { return floor<days>(t); }

}  // namespace

engine::SystemTime DateTimeUtil::GetFirstDayOfWeek(engine::SystemTime date, DayOfWeek firstDay) {
    sys_days day = DateOf(date);
    // Must be 0 to 6, as the loop below ends on a match: from a Wednesday with Monday wanted it
    // steps back two days, and a Monday stays where it is.
    const unsigned want = static_cast<unsigned>(firstDay);
    while (weekday(day).c_encoding() != want) day -= days(1);
    return time_point_cast<engine::SystemTime::duration>(day);
}

engine::SystemTime DateTimeUtil::GetFirstDayOfWeek(engine::SystemTime date) {
    return GetFirstDayOfWeek(date, DayOfWeek::Sunday);
}

std::optional<engine::SystemTime> DateTimeUtil::GetFirstDayOfWeek(engine::SystemTime date, std::string_view startDay) {
    static const std::array<const char*, 7> kNames = {"sunday",   "monday", "tuesday", "wednesday",
                                                      "thursday", "friday", "saturday"};
    std::string lower;
    for (char c : startDay) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The index becomes the DayOfWeek value, so the names must keep the order of that enum.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (lower == kNames[i]) return GetFirstDayOfWeek(date, static_cast<DayOfWeek>(i));
    return std::nullopt;
}

engine::SystemTime DateTimeUtil::GetLastDayOfWeek(engine::SystemTime date, DayOfWeek firstDay) {
    return GetFirstDayOfWeek(date, firstDay) + days(7);
}

engine::SystemTime DateTimeUtil::GetLastDayOfWeek(engine::SystemTime date) {
    return GetFirstDayOfWeek(date) + days(7);
}

std::optional<engine::SystemTime> DateTimeUtil::GetLastDayOfWeek(engine::SystemTime date, std::string_view startDay) {
    auto first = GetFirstDayOfWeek(date, startDay);
    if (!first) return std::nullopt;
    return *first + days(7);
}

// Shifting by the weekday of January 1 makes the number change on Mondays. In 2025 January 1 is a
// Wednesday, so offset is 2: Sunday the 5th gives (4 + 2) / 7 + 1 = 1 and Monday the 6th gives (5
// + 2) / 7 + 1 = 2. The result runs from 1 to 54.
int DateTimeUtil::WeekOfYear(engine::SystemTime date) {
    const sys_days day = DateOf(date);
    const year_month_day ymd(day);
    const sys_days january1 = sys_days(ymd.year() / January / 1);
    const int dayOfYear0 = static_cast<int>((day - january1).count());
    // Monday 0 to Sunday 6.
    const int offset = static_cast<int>((weekday(january1).c_encoding() + 6) % 7);
    return (dayOfYear0 + offset) / 7 + 1;
}

int DateTimeUtil::Year(engine::SystemTime date) { return static_cast<int>(year_month_day(DateOf(date)).year()); }
