/*
 * Turns "MM-DD" texts into numbers that sort in calendar order, so a date check is plain integer
 * comparison.
 */
#include "data/season_window.h"

#include <chrono>

namespace SeasonWindow {

std::optional<int> MonthDay(const std::string& text) {
    if (text.size() != 5 || text[2] != '-') return std::nullopt;
    for (int i : {0, 1, 3, 4})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    int month = (text[0] - '0') * 10 + (text[1] - '0');
    int day = (text[3] - '0') * 10 + (text[4] - '0');
    // February allows 29 in every year, as the text carries no year.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return std::nullopt;
    return month * 100 + day;
}

bool Contains(const std::string& start, const std::string& end, engine::SystemTime now) {
    std::optional<int> from = MonthDay(start), to = MonthDay(end);
    if (!from || !to) return false;
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(now)};
    int today = static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
                static_cast<int>(static_cast<unsigned>(date.day()));
    if (*from <= *to) return *from <= today && today <= *to;
    // The window wraps: from 1220 to 0110, 5 January is 105 and passes the second test.
    return today >= *from || today <= *to;
}

}  // namespace SeasonWindow
