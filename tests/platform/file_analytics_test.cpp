// Analytics lines in the profile: valid JSON with the three keys, typed and ordered
// parameters, a bounded file, and an upload only when an address is set.
#include "platform/analytics.h"
#include "platform/http.h"

#include "loopback_server.h"
#include "service_rig.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace testing_platform;
using Json = nlohmann::ordered_json;

namespace {

// Parses without exceptions: a bad or blank line is reported as a failure but still added, so the
// size of the result is the number of lines in the file. A file that can't be opened gives an
// empty list. The ordered JSON type keeps keys as written, which the check on parameter order
// depends on.
std::vector<Json> ReadLines(const std::filesystem::path& path) {
    std::vector<Json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        Json j = Json::parse(line, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << line;
        lines.push_back(j);
    }
    return lines;
}

}  // namespace

TEST(FileAnalytics, EachLineIsAnObjectWithOutletNameAndTypedParams) {
    ServiceRig rig;
    auto& analytics = rig.Start().Analytics();
    analytics.LogEvent("analytics", "d0_first_open", platform::AnalyticsParams{{"deviceType", std::string("Android")}});
    // No list and an empty list, as in the next call, must stay distinct in the file: null here,
    // {} there.
    analytics.LogEvent("attribution", "af_inters_logicgame", std::nullopt);
    analytics.LogEvent("analytics", "empty", platform::AnalyticsParams{});
    // The keys are out of alphabetical order, so sorting them would show. The last value starts
    // with bytes that are not valid UTF-8, on which the JSON library's default dump throws; the
    // line must still be written and hold a string.
    analytics.LogEvent("analytics", "endless_end_round3",
                       platform::AnalyticsParams{{"z", std::int64_t{7}}, {"a", 3.5}, {"isPlayed", true},
                                                 {"bad", std::string("\xff\xfe name")}});
    analytics.SetUserProperty("analytics", "level", "12");

    // No frame has run since the calls, so each line must be in the file by the time its call
    // returns. Four events and one user property make five lines.
    auto lines = ReadLines(rig.profile / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 5u);
    for (auto& line : lines) {
        ASSERT_TRUE(line.is_object());
        EXPECT_EQ(line.size(), 3u);
        EXPECT_TRUE(line["outlet"].is_string());
        EXPECT_TRUE(line["name"].is_string());
        EXPECT_TRUE(line.contains("params"));
    }
    EXPECT_EQ(lines[0]["params"]["deviceType"], "Android");
    EXPECT_EQ(lines[1]["outlet"], "attribution");
    EXPECT_TRUE(lines[1]["params"].is_null());  // no list
    EXPECT_TRUE(lines[2]["params"].is_object());
    EXPECT_TRUE(lines[2]["params"].empty());    // an empty list
    const Json& p = lines[3]["params"];
    std::vector<std::string> order;
    for (auto& [k, v] : p.items()) order.push_back(k);
    EXPECT_EQ(order, (std::vector<std::string>{"z", "a", "isPlayed", "bad"}));
    EXPECT_TRUE(p["z"].is_number_integer());
    EXPECT_TRUE(p["a"].is_number_float());
    EXPECT_TRUE(p["isPlayed"].is_boolean());
    EXPECT_TRUE(p["bad"].is_string());
    EXPECT_EQ(lines[4]["name"], "user_property");
    EXPECT_EQ(lines[4]["params"]["key"], "level");
    // Nothing left the machine.
    EXPECT_EQ(rig.services->Http().InFlight(), 0u);
    // An upload might start only in a later frame, so the check before this is repeated after
    // three.
    rig.Frames(3);
    EXPECT_EQ(rig.services->Http().InFlight(), 0u);
}

TEST(FileAnalytics, TheFileStaysWithinItsBound) {
    ServiceRig rig;
    platform::Settings settings;
    settings.analyticsMaxBytes = 4096;
    auto& analytics = rig.Start(settings).Analytics();
    // A line needs at least 56 bytes, for example
    // {"outlet":"analytics","name":"event_0","params":{"i":0}}, so 400 of them take over 22,000.
    // Two files of 4096 hold 8192 at most, so the file must roll over more than once.
    for (int i = 0; i < 400; ++i)
        analytics.LogEvent("analytics", "event_" + std::to_string(i), platform::AnalyticsParams{{"i", std::int64_t{i}}});
    auto path = rig.profile / "analytics.jsonl";
    auto older = rig.profile / "analytics.jsonl.1";
    EXPECT_LE(std::filesystem::file_size(path), 4096u);
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(older), 4096u);
    auto recent = ReadLines(path);
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.back()["name"], "event_399");
    // The older file ends where the newer one begins: nothing lost at the seam.
    auto before = ReadLines(older);
    // If the older file ends with event 350, the newer must begin with 351; a line dropped or
    // written twice at the rollover breaks this.
    EXPECT_EQ(before.back()["params"]["i"].get<int>() + 1, recent.front()["params"]["i"].get<int>());
}

TEST(FileAnalytics, AConfiguredAddressGetsTheLinesToo) {
    ServiceRig rig;
    LoopbackServer server;
    server.Answer("/events", 200, "");
    rig.betweenFrames = [&] { server.Pump(); };
    platform::Settings settings;
    settings.analyticsUrl = server.Url("/events");
    auto& analytics = rig.Start(settings).Analytics();
    // Both events are logged with no frame between them, which is why a single request is expected
    // to carry them.
    analytics.LogEvent("analytics", "one", std::nullopt);
    analytics.LogEvent("analytics", "two", std::nullopt);
    ASSERT_TRUE(rig.RunUntil([&] { return !server.Requests().empty() && rig.services->Pending() == 0; }, 30, true));
    ASSERT_EQ(server.Requests().size(), 1u);  // one batch
    EXPECT_EQ(server.Requests()[0].method, "POST");
    std::istringstream body(server.Requests()[0].body);
    std::vector<std::string> names;
    for (std::string line; std::getline(body, line);) names.push_back(Json::parse(line)["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"one", "two"}));
    // Uploading does not use up the lines: both are still in the profile.
    EXPECT_EQ(ReadLines(rig.profile / "analytics.jsonl").size(), 2u);
}
