// The profile's settings.json: defaults, values, and what is ignored.
#include "platform/settings.h"

#include "service_rig.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(s.httpTimeoutSeconds, Settings{}.httpTimeoutSeconds);
    EXPECT_EQ(s.sheetTimeoutSeconds, 7.5);

    // A value outside a key's choices, or of the wrong type, keeps the default.
    Settings odd = Settings::Parse(R"({"ads": "sometimes", "store": true, "network": "no"})", "test");
    engine::Log::SetQuiet(false);
    EXPECT_EQ(odd.ads, "fill");
    EXPECT_EQ(odd.store, "ask");
    EXPECT_TRUE(odd.network);
}
