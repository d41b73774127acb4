// Remote configuration from the profile's file, a configured address, or nothing.
#include "platform/remote_config.h"

#include "loopback_server.h"
#include "service_rig.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace testing_platform;
using platform::FetchOutcome;
using platform::LastFetchStatus;

namespace {

// Holds one value of each kind: number, boolean, text, object, array and fraction. AppId carries
// quotes inside its text, so after decoding it is itself a valid JSON string, while Bare decodes
// to a word that is not JSON.
const char* kSource = R"({
    "AdsInterval": 30,
    "AB_PvP2": true,
    "AppId": "\"com.velmor.bladefin\"",
    "GoogleMobileAdsData": {"EnableOpenAds": false, "OpenAdsCapingTime": 30},
    "AB_SortShopValue": [3, 1],
    "Ratio": 0.5,
    "Bare": "word"
})";

// Records fetch and activation replies in separate lists, so a test can check the outcome of one
// and the result of the other.
struct ConfigRig : ServiceRig {
    LoopbackServer server;
    Replies<FetchOutcome> fetched{*this};
    Replies<bool> activated{*this};
    ConfigRig() { betweenFrames = [this] { server.Pump(); }; }
    platform::RemoteConfig& Config() { return services->RemoteConfig(); }
    // Fetches, waits for exactly one more reply, then activates and gives that reply one frame to
    // arrive. Activation is asked for after a failed fetch too, so callers can check that no keys
    // appear. The Pending check has to come right after Fetch, before a frame can finish it.
    FetchOutcome FetchAndActivate() {
        std::size_t before = fetched.Count();
        Config().Fetch(fetched.Callback<FetchOutcome>());
        EXPECT_EQ(fetched.Count(), before) << "answered inside the call";
        EXPECT_EQ(Config().Info().status, LastFetchStatus::Pending);
        EXPECT_TRUE(RunUntil([&] { return fetched.Count() == before + 1; }, 30, true));
        Config().Activate(activated.Callback<bool>());
        Frame();
        return fetched.Last();
    }
};

}  // namespace

TEST(LocalRemoteConfig, FileValuesArriveAsJsonTextsInTheFilesOrder) {
    ConfigRig rig;
    WriteFile(rig.profile / "remote-config.json", kSource);
    rig.Start();
    // Starting the services loads nothing by itself; keys appear after a fetch and an activation.
    EXPECT_TRUE(rig.Config().Keys().empty());
    std::uint64_t asked = rig.FrameCount();
    ASSERT_EQ(rig.FetchAndActivate(), FetchOutcome::Completed);
    // A file needs no waiting, so the reply comes in the very next frame, yet not inside the call.
    EXPECT_EQ(rig.fetched.frames[0], asked + 1);
    EXPECT_EQ(rig.Config().Info().status, LastFetchStatus::Success);
    ASSERT_EQ(rig.activated.Count(), 1u);
    EXPECT_TRUE(rig.activated.Last());

    // The order is the file's, not the alphabet's: sorted keys would put AB_PvP2 before
    // AdsInterval.
    std::vector<std::string> keys = {"AdsInterval", "AB_PvP2", "AppId", "GoogleMobileAdsData",
                                     "AB_SortShopValue", "Ratio", "Bare"};
    EXPECT_EQ(rig.Config().Keys(), keys);
    EXPECT_EQ(rig.Config().RawValue("AdsInterval"), "30");
    EXPECT_EQ(rig.Config().RawValue("AB_PvP2"), "true");
    EXPECT_EQ(rig.Config().RawValue("AppId"), "\"com.velmor.bladefin\"");
    // Nested values are written out again without spaces, so the text differs from the source
    // while the content and key order stay the same.
    EXPECT_EQ(rig.Config().RawValue("GoogleMobileAdsData"), R"({"EnableOpenAds":false,"OpenAdsCapingTime":30})");
    EXPECT_EQ(rig.Config().RawValue("AB_SortShopValue"), "[3,1]");
    EXPECT_EQ(rig.Config().RawValue("Ratio"), "0.5");
    // A text is passed as it stands, so a bare word stays a bare word (not JSON).
    EXPECT_EQ(rig.Config().RawValue("Bare"), "word");
    // An unknown key gives an empty text, not an error.
    EXPECT_EQ(rig.Config().RawValue("Missing"), "");
    // Passing false as the last argument makes parse return a discarded value instead of throwing,
    // so a bad text fails the check with its key named.
    for (auto& key : keys)
        if (key != "Bare") EXPECT_FALSE(nlohmann::json::parse(rig.Config().RawValue(key), nullptr, false).is_discarded()) << key;

    // The same values again change nothing.
    rig.FetchAndActivate();
    EXPECT_FALSE(rig.activated.Last());
}

TEST(LocalRemoteConfig, EverySourceEndsAndNetworkOffFailsAtOnce) {
    struct Case {
        std::string name;
        std::string file;  // empty: none
        std::string route; // served at /rc; empty: no address
        int status;
        bool network;
        FetchOutcome outcome;
        std::size_t keys;
    };
    // An offline network also fails the local file, although reading it needs no connection. An
    // address that answers 500 is a failure, while having no source at all completes with zero
    // keys.
    std::vector<Case> cases = {
        {"nothing configured", "", "", 0, true, FetchOutcome::Completed, 0},
        {"malformed file", "{\"a\": ", "", 0, true, FetchOutcome::Faulted, 0},
        {"network off", kSource, "", 0, false, FetchOutcome::Faulted, 0},
        {"address", "", R"({"AdsInterval": 45, "AB_PvP2": false})", 200, true, FetchOutcome::Completed, 2},
        {"address beats file", kSource, R"({"AdsInterval": 45})", 200, true, FetchOutcome::Completed, 1},
        {"address fails", "", "oops", 500, true, FetchOutcome::Faulted, 0},
        {"address offline", "", R"({"AdsInterval": 45})", 200, false, FetchOutcome::Faulted, 0},
    };
    // Several cases fail on purpose, so the log is silenced for the loop and switched back on
    // after it.
    engine::Log::SetQuiet(true);
    for (auto& c : cases) {
        ConfigRig rig;
        if (!c.file.empty()) WriteFile(rig.profile / "remote-config.json", c.file);
        platform::Settings settings;
        settings.network = c.network;
        if (!c.route.empty()) {
            rig.server.Answer("/rc", c.status, c.route);
            settings.remoteConfigUrl = rig.server.Url("/rc");
        }
        rig.Start(settings);
        std::uint64_t asked = rig.FrameCount();
        EXPECT_EQ(rig.FetchAndActivate(), c.outcome) << c.name;
        // In "address beats file" the file has 7 keys and the address 1; the expected count of 1
        // shows that the two sources are not merged.
        EXPECT_EQ(rig.Config().Keys().size(), c.keys) << c.name;
        // Only a reachable address needs a round trip through the server and may take several
        // frames. The other cases must answer in exactly the next one.
        if (c.route.empty() || !c.network) EXPECT_EQ(rig.fetched.frames[0], asked + 1) << c.name << ": not at once";
        EXPECT_EQ(rig.Config().Info().status,
                  c.outcome == FetchOutcome::Completed ? LastFetchStatus::Success : LastFetchStatus::Failure)
            << c.name;
        if (c.outcome == FetchOutcome::Faulted) EXPECT_FALSE(rig.Config().Info().error.empty()) << c.name;
        // Being offline has to be noticed before connecting, so the server must not have seen a
        // request.
        if (!c.network) EXPECT_TRUE(rig.server.Requests().empty()) << c.name;
    }
    engine::Log::SetQuiet(false);
}
