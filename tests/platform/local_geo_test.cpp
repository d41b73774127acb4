// Country and world time: the device's answers, and the configured addresses.
#include "platform/local_geo.h"

#include "loopback_server.h"
#include "service_rig.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace testing_platform;
using platform::GeoReply;
using platform::LocalGeo;
using Json = nlohmann::json;

namespace {

// Stands still at midnight UTC on 1 January 2025, so the world time reply can be compared as an
// exact text.
class FixedDate final : public engine::DateSource {
public:
    engine::SystemTime UtcNow() override { return std::chrono::sys_days{std::chrono::year{2025} / 1 / 1}; }
};

struct GeoRig : ServiceRig {
    LoopbackServer server;
    Replies<GeoReply> replies{*this};
    // Replaces the engine that the base rig built, because the date source is handed over in the
    // engine's constructor. The raw clock pointer has to be taken before the move, since c is null
    // afterwards; the new engine then owns the clock. The old engine is destroyed before the new
    // one is made.
    GeoRig() {
        auto c = std::make_unique<engine::VirtualRealClock>();
        clock = c.get();
        engine.reset();
        engine = std::make_unique<engine::Engine>(std::move(c), std::make_unique<FixedDate>());
        // The loopback server has no thread of its own, so without this call a request would wait
        // unanswered.
        betweenFrames = [this] { server.Pump(); };
    }
    // Sends one question and waits for its reply, counting from the replies already there, so one
    // rig can ask several times in a row.
    GeoReply Ask(const std::function<void(platform::Geo&, platform::Geo::Done)>& ask) {
        std::size_t before = replies.Count();
        ask(services->Geo(), replies.Callback<const GeoReply&>());
        EXPECT_EQ(replies.Count(), before) << "answered inside the call";
        EXPECT_TRUE(RunUntil([&] { return replies.Count() > before; }, 30, true));
        return replies.Last();
    }
};

}  // namespace

TEST(LocalGeo, LocaleTextsGiveLanguageAndCountry) {
    struct Case {
        const char* locale;
        const char* language;
        const char* country;
    };
    // Encoding and modifier are dropped and the country is put in capitals: "en_us.utf8@euro"
    // gives "en" and "US". A language alone leaves the country empty, and "C" and "POSIX" name
    // neither.
    for (auto c : std::vector<Case>{{"vi_VN.UTF-8", "vi", "VN"}, {"ko_KR", "ko", "KR"}, {"en_us.utf8@euro", "en", "US"},
                                    {"ja", "ja", ""}, {"C.UTF-8", "", ""}, {"POSIX", "", ""}, {"", "", ""}}) {
        EXPECT_EQ(LocalGeo::LanguageFromLocale(c.locale), c.language) << c.locale;
        EXPECT_EQ(LocalGeo::CountryFromLocale(c.locale), c.country) << c.locale;
    }
    EXPECT_TRUE(LocalGeo::ValidZone(LocalGeo::SystemTimeZone()));
    EXPECT_TRUE(LocalGeo::ValidZone("America/Argentina/Buenos_Aires"));
    EXPECT_TRUE(LocalGeo::ValidZone("Etc/GMT+7"));
    // A zone name becomes part of the request path when an address is configured, so dots that
    // climb directories, spaces and an empty name must be refused.
    EXPECT_FALSE(LocalGeo::ValidZone("../../etc"));
    EXPECT_FALSE(LocalGeo::ValidZone("Asia/Ho Chi Minh"));
    EXPECT_FALSE(LocalGeo::ValidZone(""));
}

TEST(LocalGeo, WithoutAddressesTheDeviceAnswers) {
    GeoRig rig;
    platform::Settings settings;
    settings.country = "KR";
    settings.network = false;  // the device needs no network
    rig.Start(settings);
    EXPECT_EQ(rig.services->Geo().DeviceCountry(), "KR");

    GeoReply where = rig.Ask([](platform::Geo& g, platform::Geo::Done d) { g.LookUp(std::move(d)); });
    ASSERT_TRUE(where.ok) << where.error;
    Json location = Json::parse(where.body);
    EXPECT_EQ(location["status"], "success");
    EXPECT_EQ(location["countryCode"], "KR");
    // Compared with the device's own answer, because the zone depends on the machine that runs the
    // test.
    EXPECT_EQ(location["timezone"], rig.services->Geo().DeviceTimeZone());

    GeoReply when = rig.Ask([](platform::Geo& g, platform::Geo::Done d) { g.WorldTime("Asia/Seoul", std::move(d)); });
    ASSERT_TRUE(when.ok) << when.error;
    EXPECT_EQ(Json::parse(when.body)["utc_datetime"], "2025-01-01T00:00:00.000000+00:00");

    // An invalid zone is still answered through the callback in a later frame, with ok false.
    GeoReply bad = rig.Ask([](platform::Geo& g, platform::Geo::Done d) { g.WorldTime("a b", std::move(d)); });
    EXPECT_FALSE(bad.ok);
}

TEST(LocalGeo, ConfiguredAddressesAreAsked) {
    GeoRig rig;
    rig.server.Answer("/json", 200, R"({"status":"success","country":"Vietnam","countryCode":"VN","timezone":"Asia/Ho_Chi_Minh"})");
    rig.server.Answer("/api/timezone/Asia/Ho_Chi_Minh", 200, R"({"utc_datetime":"2025-01-01T00:00:00.000000+00:00"})");
    platform::Settings settings;
    settings.countryUrl = rig.server.Url("/json");
    // The zone is appended directly, so the slash at the end matters: "/api/timezone/" plus
    // "Asia/Ho_Chi_Minh" is the path expected below.
    settings.worldTimeUrl = rig.server.Url("/api/timezone/");
    rig.Start(settings);

    GeoReply where = rig.Ask([](platform::Geo& g, platform::Geo::Done d) { g.LookUp(std::move(d)); });
    ASSERT_TRUE(where.ok) << where.error;
    EXPECT_EQ(Json::parse(where.body)["countryCode"], "VN");
    GeoReply when =
        rig.Ask([](platform::Geo& g, platform::Geo::Done d) { g.WorldTime("Asia/Ho_Chi_Minh", std::move(d)); });
    ASSERT_TRUE(when.ok) << when.error;
    ASSERT_EQ(rig.server.Requests().size(), 2u);
    EXPECT_EQ(rig.server.Requests()[1].path, "/api/timezone/Asia/Ho_Chi_Minh");

    // With an address configured, going offline is a failure: the device does not step in, and the
    // request count stays at 2.
    rig.services->SetReachable(false);
    GeoReply offline = rig.Ask([](platform::Geo& g, platform::Geo::Done d) { g.LookUp(std::move(d)); });
    EXPECT_FALSE(offline.ok);
    EXPECT_EQ(rig.server.Requests().size(), 2u);
}
