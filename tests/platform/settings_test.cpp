// The profile's settings.json: defaults, values, and what is ignored.
#include "platform/settings.h"

#include "service_rig.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using platform::Settings;

TEST(Settings, MissingOrMalformedFilesGiveTheDefaults) {
    auto profile = testing_platform::FreshProfile();
    Settings missing = Settings::Load(profile.string());
    EXPECT_TRUE(missing.network);
    EXPECT_EQ(missing.ads, "fill");
    EXPECT_EQ(missing.store, "ask");
    EXPECT_EQ(missing.consent, "notRequired");
    EXPECT_TRUE(missing.remoteConfigUrl.empty());

    engine::Log::SetQuiet(true);
    for (const char* text : {"{\"network\": false", "[1, 2]", "", "\"fill\""}) {
        testing_platform::WriteFile(profile / "settings.json", text);
        Settings s = Settings::Load(profile.string());
        EXPECT_TRUE(s.network) << text;
        EXPECT_EQ(s.ads, "fill") << text;
    }
    engine::Log::SetQuiet(false);
    std::filesystem::remove_all(profile);
}

TEST(Settings, KnownKeysAreReadAndUnusableValuesKeepTheirDefaults) {
    engine::Log::SetQuiet(true);
    Settings s = Settings::Parse(R"({
        "network": false, "ads": "none", "store": "decline", "consent": "required",
        "remoteConfigUrl": "http://127.0.0.1:1/rc", "adShowSeconds": 2, "country": "VN",
        "analyticsMaxBytes": "big", "httpTimeoutSeconds": -1, "sheetTimeoutSeconds": 7.5,
        "somethingElse": 1
    })", "test");
    EXPECT_FALSE(s.network);
    EXPECT_EQ(s.ads, "none");
    EXPECT_EQ(s.store, "decline");
    EXPECT_EQ(s.consent, "required");
    EXPECT_EQ(s.remoteConfigUrl, "http://127.0.0.1:1/rc");
    EXPECT_EQ(s.adShowSeconds, 2);
    EXPECT_EQ(s.country, "VN");
    EXPECT_EQ(s.analyticsMaxBytes, Settings{}.analyticsMaxBytes);
    EXPECT_EQ(s.httpTimeoutSeconds, 0.001);  // clamped up to its least
    EXPECT_EQ(s.sheetTimeoutSeconds, 7.5);

    // A value outside a key's choices, or of the wrong type, keeps the default.
    Settings odd = Settings::Parse(R"({"ads": "sometimes", "store": true, "network": "no"})", "test");
    engine::Log::SetQuiet(false);
    EXPECT_EQ(odd.ads, "fill");
    EXPECT_EQ(odd.store, "ask");
    EXPECT_TRUE(odd.network);
}

// Each number holds only what its setting declares: a value outside is clamped
// into the limits, with a warning naming the key; a value of the wrong type keeps
// the default. 1e300 once reached a cast to an unsigned size at start-up.
TEST(Settings, NumbersOutsideTheirLimitsAreClampedWithAWarning) {
    struct Case {
        const char* text;
        double analyticsMaxBytes;
        double adShowSeconds;
        bool warns;
    };
    const Settings defaults;
    const Case cases[] = {
        {R"({"analyticsMaxBytes": 1e300})", 1073741824.0, defaults.adShowSeconds, true},
        {R"({"analyticsMaxBytes": -5})", 1024, defaults.adShowSeconds, true},
        {R"({"analyticsMaxBytes": 18446744073709551616})", 1073741824.0, defaults.adShowSeconds, true},
        {R"({"analyticsMaxBytes": 2048, "adShowSeconds": -1e300})", 2048, 0, true},
        {R"({"analyticsMaxBytes": "big", "adShowSeconds": [1]})", defaults.analyticsMaxBytes, defaults.adShowSeconds, true},
        {R"({"analyticsMaxBytes": null, "adShowSeconds": true})", defaults.analyticsMaxBytes, defaults.adShowSeconds, true},
        {R"({"analyticsMaxBytes": 1024, "adShowSeconds": 600})", 1024, 600, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> warnings;
        engine::Log::SetQuiet(true);
        engine::Log::SetListener([&](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        Settings s = Settings::Parse(c.text, "settings.json");
        engine::Log::SetListener(nullptr);
        engine::Log::SetQuiet(false);
        EXPECT_EQ(s.analyticsMaxBytes, c.analyticsMaxBytes) << c.text;
        EXPECT_EQ(s.adShowSeconds, c.adShowSeconds) << c.text;
        EXPECT_EQ(!warnings.empty(), c.warns) << c.text;
        for (const std::string& w : warnings)
            EXPECT_TRUE(w.find("analyticsMaxBytes") != std::string::npos || w.find("adShowSeconds") != std::string::npos)
                << w;
    }
}

// Every number a setting may hold stays within what its users convert it to: the
// analytics size becomes an unsigned byte count and the time-outs milliseconds.
TEST(Settings, EveryNumberDeclaresFiniteLimitsThatHoldItsDefault) {
    Settings s;
    int numbers = 0;
    Settings::VisitLimits(s, [&](const char* key, auto& value, const platform::SettingLimits& limits) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, double>) {
            ++numbers;
            EXPECT_TRUE(limits.ranged) << key;
            EXPECT_LE(limits.low, value) << key;
            EXPECT_GE(limits.high, value) << key;
            EXPECT_LT(limits.high, 1e12) << key;
        }
    });
    EXPECT_GT(numbers, 0);
}
