// The lobby's ping label: its colour bands and its text.
#include "online/ping_server_update.h"

#include <gtest/gtest.h>

// Checks both sides of each colour boundary, 99 against 100 and 299 against 300, then fills in a
// label's region, ping and colour by hand and compares the text that Format builds from them.
TEST(PingServerUpdate, GreenBelowAHundredYellowBelowThreeHundredRedAbove) {
    EXPECT_STREQ(PingServerUpdate::ColorOf(0), "#03FF00");
    EXPECT_STREQ(PingServerUpdate::ColorOf(99), "#03FF00");
    EXPECT_STREQ(PingServerUpdate::ColorOf(100), "#FFE100");
    EXPECT_STREQ(PingServerUpdate::ColorOf(299), "#FFE100");
    EXPECT_STREQ(PingServerUpdate::ColorOf(300), "#FF0000");
    PingServerUpdate label;
    label.cloudServerRegion = "EU";
    label.curPingValue = 42;
    label.colorStr = PingServerUpdate::ColorOf(42);
    EXPECT_EQ(label.Format(), "EU - Ping: <color=#03FF00>42 ms</color>");
}
