/*
 * Turns date text into a clock time and back. Parse trims the text, moves one Reader cursor over
 * it from left to right, checks the ranges, subtracts the zone offset and hands whole seconds and
 * fraction to Clamped; text that doesn't fit gives nullopt. Format cuts to whole seconds, so a
 * fraction that was read is not written back.
 */
#include "framework/utils/iso_date.h"

#include <fmt/format.h>

#include <cctype>
#include <chrono>

namespace {

using namespace std::chrono;

// A cursor over the text that reads fixed-width numbers and single characters.
class Reader {
public:
    explicit Reader(std::string_view text) : s_(text) {}
    // Reads exactly count digits. The cursor and out change only after the last digit has passed,
    // so a failed call leaves both as they were.
    bool Digits(int count, int& out) {
        if (pos_ + count > s_.size()) return false;
        int v = 0;
        for (int i = 0; i < count; ++i) {
            char c = s_[pos_ + i];
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        pos_ += count;
        out = v;
        return true;
    }
    bool Take(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool TakeAny(std::string_view set) {
        if (pos_ < s_.size() && set.find(s_[pos_]) != std::string_view::npos) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool IsDigit() const { return pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; }
    char Peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }
    bool AtEnd() const { return pos_ == s_.size(); }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Reads "Z", "+HH", "+HHMM" or "+HH:MM" (or nothing) into an offset east of UTC.
bool ReadZone(Reader& r, minutes& offset) {
    offset = minutes(0);
    if (r.AtEnd() || r.TakeAny("Zz")) return true;
    // The sign is peeked before TakeAny steps past it, since TakeAny tells only that one of the
    // set matched.
    char sign = r.Peek();
    if (!r.TakeAny("+-")) return false;
    int h = 0, m = 0;
    if (!r.Digits(2, h)) return false;
    if (!r.AtEnd()) {
        r.Take(':');
        if (!r.Digits(2, m)) return false;
    }
    if (h > 23 || m > 59) return false;
    offset = hours(h) + minutes(m);
    if (sign == '-') offset = -offset;
    return true;
}

// The clock's nanoseconds reach only from 1678 to 2261; dates beyond (the year 1 of
// a date never set, say) land on the nearest end rather than overflowing.
engine::SystemTime Clamped(sys_seconds utc, nanoseconds fraction) {
    // The limits lie one second inside the clock's range, so adding a fraction of under a second
    // cannot overflow.
    constexpr auto lowest = floor<seconds>(engine::SystemTime::min()) + seconds(1);
    constexpr auto highest = floor<seconds>(engine::SystemTime::max()) - seconds(1);
    if (utc < lowest) return engine::SystemTime::min();
    if (utc > highest) return engine::SystemTime::max();
    return time_point_cast<engine::SystemTime::duration>(utc) + duration_cast<engine::SystemTime::duration>(fraction);
}

}  // namespace

std::optional<engine::SystemTime> IsoDate::Parse(std::string_view text) {
    Reader r(Trim(text));
    int y = 0, mo = 0, d = 0;
    if (!r.Digits(4, y) || !r.Take('-') || !r.Digits(2, mo) || !r.Take('-') || !r.Digits(2, d)) return std::nullopt;
    year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // ok() refuses days such as 31 April or 29 February in a common year; chrono accepts year 0,
    // hence the separate test.
    if (y < 1 || !date.ok()) return std::nullopt;

    int h = 0, mi = 0, sec = 0;
    nanoseconds fraction(0);
    minutes offset(0);
    if (!r.AtEnd()) {
        if (!r.TakeAny("Tt ")) return std::nullopt;
        if (!r.Digits(2, h) || !r.Take(':') || !r.Digits(2, mi)) return std::nullopt;
        if (r.Take(':')) {
            if (!r.Digits(2, sec)) return std::nullopt;
            if (r.TakeAny(".,")) {
                if (!r.IsDigit()) return std::nullopt;
                // The first digit is worth 100,000,000 ns, so ".25" adds 200,000,000 and
                // 50,000,000. After nine digits scale is 0: further ones are read but add nothing.
                long long scale = 100000000;
                while (r.IsDigit()) {
                    int digit = 0;
                    r.Digits(1, digit);
                    fraction += nanoseconds(digit * scale);
                    scale /= 10;
                }
            }
        }
        if (h > 23 || mi > 59 || sec > 59) return std::nullopt;
        if (!ReadZone(r, offset) || !r.AtEnd()) return std::nullopt;
    }
    // The offset runs east of UTC, so it is subtracted: 08:30+07:00 becomes 01:30. Counting in
    // seconds lets the result cross into another day.
    sys_seconds utc = sys_days(date) + hours(h) + minutes(mi) + seconds(sec) - offset;
    return Clamped(utc, fraction);
}

std::string IsoDate::Format(engine::SystemTime time) {
    // Flooring rounds down before 1970 too, which keeps secs - days from 0 to 86399 as a time of
    // day.
    auto secs = floor<seconds>(time);
    auto days = floor<std::chrono::days>(secs);
    year_month_day date(days);
    hh_mm_ss<seconds> clock(secs - days);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}
