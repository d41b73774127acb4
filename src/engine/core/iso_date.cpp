/*
 * Turns ISO date text into a UTC time point and back. The parser works through fixed positions,
 * gives up at the first mismatch, and joins date, time and offset in whole seconds. Clamping to
 * the clock's range comes last, on the finished sum. Writing drops the fraction, and the short
 * date is cut from the full text.
 */
#include "engine/core/iso_date.h"

#include <cctype>
#include <chrono>
#include <fmt/format.h>

namespace engine {
namespace {

bool Digits(const std::string& s, std::size_t at, std::size_t n, int& out) {
    // Checking the length first means a short string fails here before a character is read, so
    // callers may test separators afterwards.
    if (at + n > s.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

// The clock's nanoseconds span only 1678 to 2261: a date beyond (the year 1 of a
// date never set, say) lands on the nearest end instead of overflowing.
SystemTime InClockRange(std::chrono::sys_seconds t, SystemTime::duration frac) {
    using namespace std::chrono;
    // A second is kept free at both ends, so adding the fraction to an accepted time cannot pass
    // the clock's limits.
    constexpr auto lowest = floor<seconds>(SystemTime::min()) + seconds(1);
    constexpr auto highest = floor<seconds>(SystemTime::max()) - seconds(1);
    if (t < lowest) return SystemTime::min();
    if (t > highest) return SystemTime::max();
    return time_point_cast<SystemTime::duration>(t) + frac;
}

}  // namespace

std::optional<SystemTime> ParseIsoDate(const std::string& s) {
    using namespace std::chrono;
    int y, mo, d;
    if (!Digits(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d))
        return std::nullopt;
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // Catches dates whose digits are well placed but which do not exist, such as 2026-02-30.
    if (!ymd.ok()) return std::nullopt;
    auto t = sys_days(ymd) + seconds(0);
    if (s.size() == 10) return InClockRange(t, SystemTime::duration::zero());
    if (s[10] != 'T' && s[10] != ' ') return std::nullopt;
    int h, mi, sec = 0;
    if (!Digits(s, 11, 2, h) || s.size() < 16 || s[13] != ':' || !Digits(s, 14, 2, mi)) return std::nullopt;
    std::size_t at = 16;
    if (at < s.size() && s[at] == ':') {
        if (!Digits(s, at + 1, 2, sec)) return std::nullopt;
        at += 3;
    }
    // Second 60 is accepted as a leap second; the sum below carries it over, so 23:59:60 becomes
    // midnight of the next day.
    if (h > 23 || mi > 59 || sec > 60) return std::nullopt;
    auto frac = SystemTime::duration::zero();
    if (at < s.size() && s[at] == '.') {
        ++at;
        double scale = 0.1, f = 0;
        std::size_t start = at;
        while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) {
            f += (s[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == start) return std::nullopt;
        frac = duration_cast<SystemTime::duration>(duration<double>(f));
    }
    // Text without a zone keeps this zero and is read as UTC, as a date alone is.
    int offsetMinutes = 0;
    if (at < s.size()) {
        if (s[at] == 'Z' && at + 1 == s.size()) {
            ++at;
        } else if ((s[at] == '+' || s[at] == '-') && s.size() == at + 6 && s[at + 3] == ':') {
            int oh, om;
            if (!Digits(s, at + 1, 2, oh) || !Digits(s, at + 4, 2, om)) return std::nullopt;
            // The offset is subtracted below: +02:00 gives 120 minutes, so 08:30 local becomes
            // 06:30 UTC.
            offsetMinutes = (s[at] == '+' ? 1 : -1) * (oh * 60 + om);
            at = s.size();
        } else {
            return std::nullopt;
        }
    }
    auto result = t + hours(h) + minutes(mi) + seconds(sec) - minutes(offsetMinutes);
    return InClockRange(result, frac);
}

std::string FormatIsoDateTime(SystemTime time) {
    using namespace std::chrono;
    // Floor rounds towards the past, also before 1970, so the time of day left after removing
    // whole days is never negative.
    auto secs = floor<seconds>(time);
    auto days = floor<std::chrono::days>(secs);
    year_month_day ymd{days};
    hh_mm_ss hms{secs - days};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                       hms.minutes().count(), hms.seconds().count());
}

std::string FormatIsoDate(SystemTime time) { return FormatIsoDateTime(time).substr(0, 10); }

}  // namespace engine
