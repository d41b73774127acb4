#include "save/date_text.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <chrono>

namespace {

using namespace std::chrono;

// Seconds from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kYearOneToUnix = 62135596800;

struct Numbers {
    int value[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    char separator = 0;   // the first separator that is not a space
    std::size_t end = 0;  // just past the third number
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
                    if (n.separator == 0) n.separator = text[i];
                    else if (n.separator != text[i]) return std::nullopt;
                }
                ++i;
            }
            if (i == start) return std::nullopt;
        }
        if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            if (++n.digits[k] > 4) return std::nullopt;
            n.value[k] = n.value[k] * 10 + (text[i] - '0');
            ++i;
        }
    }
    n.end = i;
    return n;
}

std::optional<engine::SystemTime> Make(int y, int m, int d) {
    year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    return time_point_cast<engine::SystemTime::duration>(sys_days{date});
}

}  // namespace

std::string DateText::FormatDate(engine::SystemTime time) {
    year_month_day date{floor<days>(time)};
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

std::string DateText::FormatDateTime(engine::SystemTime time) {
    auto day_start = floor<days>(time);
    hh_mm_ss clock{floor<seconds>(time - day_start)};
    return fmt::format("{}T{:02}:{:02}:{:02}Z", FormatDate(time), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<DateText::Parsed> DateText::ParseDate(std::string_view text) {
    auto n = ReadThreeNumbers(text);
    if (!n) return std::nullopt;
    int y, m, d;
    bool iso = false;
    if (n->digits[0] == 4) {
        y = n->value[0], m = n->value[1], d = n->value[2];
        iso = n->separator == '-' && n->digits[1] == 2 && n->digits[2] == 2 &&
              (n->end == text.size() || text[n->end] == 'T' || text[n->end] == ' ');
    } else {
        if (n->digits[2] != 4 && n->digits[2] != 2) return std::nullopt;
        y = n->digits[2] == 2 ? 2000 + n->value[2] : n->value[2];
        bool dayFirst = n->separator != '/' || n->value[0] > 12;
        d = dayFirst ? n->value[0] : n->value[1];
        m = dayFirst ? n->value[1] : n->value[0];
    }
    auto time = Make(y, m, d);
    if (!time) return std::nullopt;
    return Parsed{*time, iso};
}

std::optional<engine::SystemTime> DateText::ParseDateTime(std::string_view text) {
    auto date = ParseDate(text);
    if (!date) return std::nullopt;
    if (!date->iso) return date->time;
    std::string_view rest = text.substr(10);
    if (rest.empty()) return date->time;
    int h = 0, mi = 0, s = 0;
    char tail[4] = {0};
    int got = std::sscanf(std::string(rest.substr(1)).c_str(), "%2d:%2d:%2d%3s", &h, &mi, &s, tail);
    if (got < 2 || h > 23 || mi > 59 || s > 60) return std::nullopt;
    return date->time + hours{h} + minutes{mi} + seconds{s};
}

engine::SystemTime DateText::Midnight(engine::SystemTime time) {
    return time_point_cast<engine::SystemTime::duration>(floor<days>(time));
}

double DateText::DaysBetween(engine::SystemTime from, engine::SystemTime to) {
    return duration<double, days::period>(to - from).count();
}

std::int64_t DateText::SecondsSinceYearOne(engine::SystemTime time) {
    return floor<seconds>(time.time_since_epoch()).count() + kYearOneToUnix;
}
