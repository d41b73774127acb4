// The ISO 8601 reader: what it accepts, what it refuses, and round trips.
#include "engine/core/iso_date.h"

#include <gtest/gtest.h>

using namespace engine;

// Parses a table of texts and compares each result, written back as UTC, with the second column. A
// date alone means midnight and a time without an offset is taken as UTC. A given offset is taken
// off: 08:30 at +02:00 is 06:30Z.
TEST(IsoDate, ReadsDatesTimesAndOffsetsAndRefusesTheRest) {
    struct Case {
        const char* text;
        const char* utc;  // null: refused
    } cases[] = {
        {"2026-12-29", "2026-12-29T00:00:00Z"},
        {"2026-12-29T08:30:00Z", "2026-12-29T08:30:00Z"},
        {"2026-12-29T08:30", "2026-12-29T08:30:00Z"},
        {"2026-12-29T08:30:00+02:00", "2026-12-29T06:30:00Z"},
        {"2024-02-29", "2024-02-29T00:00:00Z"},
        {"2023-02-29", nullptr},
        {"2026-13-01", nullptr},
        {"29/12/2026", nullptr},
        {"2026-12-29T25:00", nullptr},
        {"2026-12-29Tjunk", nullptr},
        {"", nullptr},
    };
    EXPECT_EQ(ParseIsoDate("0001-01-01T00:00:00"), SystemTime::min());  // beyond the clock: its earliest
    EXPECT_EQ(ParseIsoDate("9999-12-31"), SystemTime::max());
    for (const Case& c : cases) {
        auto t = ParseIsoDate(c.text);
        if (!c.utc) {
            EXPECT_FALSE(t.has_value()) << c.text;
            continue;
        }
        // Ends the test here on an empty result, before the next line reads the value.
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(FormatIsoDateTime(*t), c.utc) << c.text;
    }
}
