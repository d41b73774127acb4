/*
 * Turns dates into ISO text and reads them back, along with the older culture forms. ParseDate
 * tries ISO first and falls back to ReadThreeNumbers, which only splits the text; ParseDate then
 * decides which number is the year, month and day, and Make checks that such a date exists. Text
 * that fits no form gives an empty result instead of an exception from this code's own checks.
 */
#include "save/date_text.h"

#include "engine/core/iso_date.h"

#include <fmt/format.h>

#include <cctype>
#include <chrono>

namespace {

using namespace std::chrono;

// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kYearOneToUnix = 62135596800;

// The digit counts are kept beside the values because the value alone can't tell a four-digit year
// from a short number.
struct Numbers {
    int value[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    char separator = 0;   // the first separator that is not a space
};

// Three numbers split by "/", "." or "-" and spaces; nothing else may come between.
std::optional<Numbers> ReadThreeNumbers(std::string_view text) {
    Numbers n;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            std::size_t start = i;
            while (i < text.size() && (text[i] == ' ' || text[i] == '/' || text[i] == '.' || text[i] == '-')) {
                if (text[i] != ' ') {
                    // One kind of separator must be used throughout: "5. 1. 2024" is read,
                    // "5/1-2024" is refused.
                    if (n.separator == 0) n.separator = text[i];
                    else if (n.separator != text[i]) return std::nullopt;
                }
                ++i;
            }
            if (i == start) return std::nullopt;
        }
        if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            // A fifth digit refuses the text, which also keeps the value far from overflowing an
            // int.
            if (++n.digits[k] > 4) return std::nullopt;
            n.value[k] = n.value[k] * 10 + (text[i] - '0');
            ++i;
        }
    }
    return n;
}

std::optional<engine::SystemTime> Make(int y, int m, int d) {
    year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // Refuses dates the calendar lacks, such as month 13 or 30 February.
    if (!date.ok()) return std::nullopt;
    return time_point_cast<engine::SystemTime::duration>(sys_days{date});
}

}  // namespace

std::string DateText::FormatDate(engine::SystemTime time) { return engine::FormatIsoDate(time); }

std::string DateText::FormatDateTime(engine::SystemTime time) { return engine::FormatIsoDateTime(time); }

std::optional<DateText::Parsed> DateText::ParseDate(std::string_view text) {
    if (auto iso = engine::ParseIsoDate(std::string(text))) return Parsed{Midnight(*iso), true};
    auto n = ReadThreeNumbers(text);
    if (!n) return std::nullopt;
    int y, m, d;
    if (n->digits[0] == 4) {
        y = n->value[0], m = n->value[1], d = n->value[2];
    } else {
        if (n->digits[2] != 4 && n->digits[2] != 2) return std::nullopt;
        y = n->digits[2] == 2 ? 2000 + n->value[2] : n->value[2];
        // "3/4/2024" is 4 March, "13/4/2024" is 13 April and "3.4.2024" is 3 April. Numbers split
        // by spaces alone leave the separator at 0 and so count as day first.
        bool dayFirst = n->separator != '/' || n->value[0] > 12;
        d = dayFirst ? n->value[0] : n->value[1];
        m = dayFirst ? n->value[1] : n->value[0];
    }
    auto time = Make(y, m, d);
    if (!time) return std::nullopt;
    return Parsed{*time, false};
}

// ISO is tried here again because ParseDate would cut the time of day off.
std::optional<engine::SystemTime> DateText::ParseDateTime(std::string_view text) {
    if (auto iso = engine::ParseIsoDate(std::string(text))) return iso;
    if (auto date = ParseDate(text)) return date->time;
    return std::nullopt;
}

engine::SystemTime DateText::Midnight(engine::SystemTime time) {
    // Rounds down, so a time before 1970 also goes to the start of its own day and not to the next
    // midnight.
    return time_point_cast<engine::SystemTime::duration>(floor<days>(time));
}

// 36 hours give 1.5; the result is negative when the second time is the earlier one.
double DateText::DaysBetween(engine::SystemTime from, engine::SystemTime to) {
    return duration<double, days::period>(to - from).count();
}

std::int64_t DateText::SecondsSinceYearOne(engine::SystemTime time) {
    return floor<seconds>(time.time_since_epoch()).count() + kYearOneToUnix;
}
