#pragma once
// The text form of the dates kept in the preference store. They are written in
// one locale-free form, ISO 8601 ("2024-01-05", or "2024-01-05T00:00:00Z" with the
// time), so a change of the device's language never changes their meaning; all
// dates are UTC.
//
// Older saves wrote the short date of the device's culture. Those are still read,
// by one rule: three numbers split by "/", "." or "-" (spaces allowed, anything
// after the third number ignored); a first number of four digits is the year
// (year, month, day); otherwise the last number is the year (two digits mean
// 2000 onwards) and the order is day, month, year with "." or "-", while with "/"
// it is day, month, year when the first number is above 12 and month, day, year
// otherwise (the ambiguous case is read as the device's default English culture
// wrote it).
#include "engine/core/clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DateText {
public:
    static std::string FormatDate(engine::SystemTime time);
    static std::string FormatDateTime(engine::SystemTime time);

    struct Parsed {
        engine::SystemTime time;
        bool iso = false;  // false: an older culture form, worth rewriting
    };
    // Midnight UTC of the date in the text.
    static std::optional<Parsed> ParseDate(std::string_view text);
    // An ISO 8601 date-time (a date alone is midnight), or any date ParseDate reads.
    static std::optional<engine::SystemTime> ParseDateTime(std::string_view text);

    static engine::SystemTime Midnight(engine::SystemTime time);
    // Days from one time to another, with the fraction.
    static double DaysBetween(engine::SystemTime from, engine::SystemTime to);
    // Whole seconds since 0001-01-01 00:00 UTC (not the Unix epoch).
    static std::int64_t SecondsSinceYearOne(engine::SystemTime time);
};
