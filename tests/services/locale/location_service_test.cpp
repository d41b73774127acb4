// Country and world time through the configured addresses (a loopback server) or
// the device: success, a failed lookup, a failed world time, an unreachable
// server, and the language table behind the fallback.
#include "services/locale/location_service.h"

#include "services/locale/system_language.h"

#include "../../platform/loopback_server.h"
#include "../../platform/service_rig.h"

#include "engine/core/object.h"
#include "platform/http.h"

#include <gtest/gtest.h>

#include <vector>

#include <chrono>

using namespace testing_platform;

namespace {

// Checks how the location service learns the country and the world time, with a loopback server in
// the same process standing for the two addresses. LocationRig starts the services, adds the
// component and runs frames until no request is left. The country reply supplies the time zone,
// which becomes the tail of the world time address, so the second request depends on the first.
// When the lookup fails, the country comes from the device's language through the table tested at
// the end. Replies are set before the frames that ask for them.
engine::SystemTime Utc(int y, unsigned m, unsigned d, int h = 0) {
    using namespace std::chrono;
    // Casts to the engine clock's own precision, so the result can be compared directly with
    // CurWorldTime.
    return time_point_cast<engine::SystemTime::duration>(sys_days{year{y} / m / d} + hours{h});
}

struct LocationRig : ServiceRig {
    LoopbackServer server;
    LocationService* service = nullptr;

    // The loopback server is pumped between frames; otherwise the requests would wait for a reply
    // that cannot come.
    LocationRig() { betweenFrames = [this] { server.Pump(); }; }
    // Services whose addresses are the loopback server's (empty: the device answers).
    // With `bareHost` both addresses are the server's host alone.
    void Start(const std::string& language, bool addresses = true, bool bareHost = false) {
        platform::Settings s;
        s.language = language;
        if (addresses) {
            s.countryUrl = server.Url(bareHost ? "" : "/json");
            s.worldTimeUrl = server.Url(bareHost ? "" : "/api/timezone/");
        }
        // Named with its base because this Start hides the one in ServiceRig. The services have to
        // run before the component is added.
        ServiceRig::Start(s);
        service = engine->CreateObject("LocationService")->AddComponent<LocationService>();
    }
    // Runs until no request has been on its way for a few frames.
    void Settle() {
        // One idle frame is not enough, since the world time request follows the country reply and
        // a gap may lie between them. Any activity sets the count back to 0, and five idle looks
        // in a row end the wait.
        int quiet = 0;
        std::function<bool()> idle = [this, &quiet] {
            bool none = services->Http().InFlight() == 0 && services->Pending() == 0;
            quiet = none ? quiet + 1 : 0;
            return quiet >= 5;
        };
        ASSERT_TRUE(RunUntil(idle, 20, true));
    }
    // Compares the whole path, so a request for "/json/lite" does not count as one for "/json".
    int Asked(const std::string& path) const {
        int n = 0;
        for (auto& r : server.Requests()) n += r.path == path;
        return n;
    }
};

// The timezone in this reply decides the path of the next request, so the world time answers below
// are registered under the same zone name.
const char* kVietnam = R"({"status": "success", "country": "Vietnam", "countryCode": "VN", "timezone": "Asia/Ho_Chi_Minh"})";

}  // namespace

TEST(LocationService, FindsTheCountryThenTheWorldTimeInItsZone) {
    LocationRig rig;
    rig.server.Answer("/json", 200, kVietnam);
    rig.server.Answer("/api/timezone/Asia/Ho_Chi_Minh", 200,
                      R"({"utc_datetime": "2025-01-01T07:00:00.000000+07:00", "datetime": "ignored"})");
    rig.Start("en");
    EXPECT_EQ(rig.service->GetCountryCode(), "") << "nothing known before the component starts";
    int completed = 0;
    // Set before the first frame, and so before any reply can arrive.
    rig.service->OnGetWorldTimeCompletedAction = {nullptr, [&] { ++completed; }};
    rig.Settle();

    EXPECT_EQ(rig.service->GetCountryCode(), "VN");
    // The country of the language is kept beside the one that was found: "en" gives US although
    // the lookup says VN.
    EXPECT_EQ(rig.service->languageCountryCode, "US");
    EXPECT_EQ(rig.service->timezone, "Asia/Ho_Chi_Minh");
    EXPECT_TRUE(rig.service->isInit);
    ASSERT_TRUE(rig.service->isWorldTimeSuccess);
    // 07:00 at +07:00 is midnight UTC: the same instant wherever the device is.
    EXPECT_EQ(rig.service->CurWorldTime(), Utc(2025, 1, 1));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(rig.service->OnGetWorldTimeCompletedAction) << "the first arrival clears the callback";

    rig.service->RefeshLocation();  // everything known: nothing more is asked
    rig.Settle();
    EXPECT_EQ(rig.Asked("/json"), 1);
    EXPECT_EQ(rig.Asked("/api/timezone/Asia/Ho_Chi_Minh"), 1);
    // Neither the replies nor the repeated refresh may raise a fault in the engine.
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(LocationService, AddressesAreTheHostWithTheServicePathsAndTheFunctionName) {
    struct Case {
        std::string address, path, expected;
    };
    for (const Case& c : std::vector<Case>{{"http://h.example", "/json", "http://h.example/json"},
                                           {"https://h.example:8080", "/api/timezone/", "https://h.example:8080/api/timezone/"},
                                           {"http://h.example/", "/json", "http://h.example/"},
                                           {"http://h.example/v2/tz/", "/api/timezone/", "http://h.example/v2/tz/"},
                                           {"", "/json", ""}})
        EXPECT_EQ(LocationService::WithPath(c.address, c.path), c.expected) << c.address;

    LocationRig rig;
    rig.server.Answer("/json/lite", 200, kVietnam);
    rig.server.Answer("/api/timezone/Asia/Ho_Chi_Minh", 200, R"({"utc_datetime": "2025-01-01T00:00:00.000000+00:00"})");
    rig.Start("en", true, true);
    EXPECT_EQ(rig.service->serverURL, rig.server.Url("/json"));
    EXPECT_EQ(rig.service->worldTimeURL, rig.server.Url("/api/timezone/"));
    // Can still be set after Start because the request goes out with the first frames. It is
    // appended to the completed address, which gives "/json/lite".
    rig.service->functionName = "/lite";
    rig.Settle();
    EXPECT_EQ(rig.Asked("/json/lite"), 1);
    EXPECT_EQ(rig.service->GetCountryCode(), "VN");
    EXPECT_TRUE(rig.service->isWorldTimeSuccess);
    EXPECT_EQ(engine::Faults::Count(), 0);
}

TEST(LocationService, AFailedLookupAnswersWithTheLanguageAndAsksAgain) {
    LocationRig rig;
    // The HTTP status is 200, so the failure has to be read from the body's status field.
    rig.server.Answer("/json", 200, R"({"status": "fail", "message": "private range"})");
    rig.Start("el");  // Greek: the table's own code
    rig.Settle();
    EXPECT_EQ(rig.service->GetCountryCode(), "JR");
    // With isInit still false, the refresh below asks for the country again and does not stop
    // early.
    EXPECT_FALSE(rig.service->isInit);
    EXPECT_FALSE(rig.service->isWorldTimeSuccess);

    // A body that is not JSON is handled like a refused lookup: the language's country stays and
    // the next refresh asks again.
    rig.server.Answer("/json", 200, "this is no JSON");
    rig.service->RefeshLocation();
    rig.Settle();
    EXPECT_EQ(rig.Asked("/json"), 2);
    EXPECT_EQ(rig.service->GetCountryCode(), "JR");

    rig.server.Answer("/json", 200, kVietnam);
    rig.service->RefeshLocation();
    rig.Settle();
    EXPECT_EQ(rig.service->GetCountryCode(), "VN");
    EXPECT_EQ(rig.Asked("/json"), 3);
    // The two failed lookups gave no zone, so the world time was asked once, after the third
    // lookup.
    EXPECT_EQ(rig.Asked("/api/timezone/Asia/Ho_Chi_Minh"), 1) << "world time asked once the zone is known";
}

TEST(LocationService, AFailedWorldTimeIsAskedAgainAloneWithTheStoredZone) {
    LocationRig rig;
    rig.server.Answer("/json", 200, kVietnam);
    rig.server.Answer("/api/timezone/Asia/Ho_Chi_Minh", 500, "");
    rig.Start("vi");
    rig.Settle();
    EXPECT_TRUE(rig.service->isInit);
    // The two results are independent: the country stays known while the world time is missing,
    // and CurWorldTime is empty rather than some default date.
    EXPECT_FALSE(rig.service->isWorldTimeSuccess);
    EXPECT_FALSE(rig.service->CurWorldTime());

    // A date that does not read counts as no reply.
    rig.server.Answer("/api/timezone/Asia/Ho_Chi_Minh", 200, R"({"utc_datetime": "soon"})");
    rig.service->RefeshLocation();
    rig.Settle();
    EXPECT_FALSE(rig.service->isWorldTimeSuccess);

    int completed = 0;
    rig.service->OnGetWorldTimeCompletedAction = {nullptr, [&] { ++completed; }};
    // This date has no fraction of a second, unlike the six digits in the first test, and reads
    // just as well.
    rig.server.Answer("/api/timezone/Asia/Ho_Chi_Minh", 200, R"({"utc_datetime": "2026-06-01T10:00:00+00:00"})");
    rig.service->RefeshLocation();
    rig.Settle();
    EXPECT_EQ(rig.Asked("/json"), 1) << "the location is not asked again";
    // The 500 reply, the unreadable date and the good one make three requests, all with the zone
    // stored from the single country lookup.
    EXPECT_EQ(rig.Asked("/api/timezone/Asia/Ho_Chi_Minh"), 3);
    EXPECT_TRUE(rig.service->isWorldTimeSuccess);
    EXPECT_EQ(rig.service->CurWorldTime(), Utc(2026, 6, 1, 10));
    EXPECT_EQ(completed, 1);
    // In the first test, where the time arrived together with the country, the callback was
    // cleared. Here it has been called once and remains set.
    EXPECT_TRUE(rig.service->OnGetWorldTimeCompletedAction) << "a later arrival keeps the callback";
}

TEST(LocationService, AnUnreachableServerGivesTheLanguageCountryAndNoWorldTime) {
    LocationRig rig;
    platform::Settings s;
    s.language = "hi";  // not in the table
    // A port where nobody listens, so the connection itself fails and there is no status or body
    // to judge.
    s.countryUrl = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/json";
    // Calls the base directly, because the rig's own Start would fill in the loopback server's
    // addresses.
    rig.ServiceRig::Start(s);
    rig.service = rig.engine->CreateObject("LocationService")->AddComponent<LocationService>();
    rig.Settle();
    EXPECT_EQ(rig.service->GetCountryCode(), "US");
    EXPECT_FALSE(rig.service->isInit);
    // The missing country is enough to leave the world time unset, even with worldTimeUrl empty,
    // which in the next test lets the device answer.
    EXPECT_FALSE(rig.service->isWorldTimeSuccess);
}

TEST(LocationService, WithoutAddressesTheDeviceAnswersBoth) {
    LocationRig rig;
    rig.Start("ko", false);
    rig.Settle();
    EXPECT_TRUE(rig.service->isInit);
    EXPECT_EQ(rig.service->languageCountryCode, "KR");
    // The zone is that of the machine running the test, so it can only be checked for not being
    // empty.
    EXPECT_FALSE(rig.service->timezone.empty());
    EXPECT_TRUE(rig.service->isWorldTimeSuccess);
    EXPECT_TRUE(rig.server.Requests().empty());
}

TEST(LocationService, GetLocationReportsOneLookup) {
    LocationRig rig;
    rig.server.Answer("/json", 200, R"({"status": "fail"})");
    rig.Start("ja");
    // Lets the service's own lookup end in failure first, so that the state checked at the end
    // starts out as not initialised.
    rig.Settle();
    std::vector<std::string> answers;
    // Declared outside the calls so that the owner is still alive when either answer arrives.
    engine::Tracked owner;
    rig.service->GetLocation({&owner, [&](const std::string& code) { answers.push_back(code); }});
    rig.Settle();
    rig.server.Answer("/json", 200, kVietnam);
    rig.service->GetLocation({&owner, [&](const std::string& code) { answers.push_back(code); }});
    rig.Settle();
    // The failed lookup reports the language's country, JP for "ja", instead of staying silent,
    // and the second reports the country that was found.
    EXPECT_EQ(answers, (std::vector<std::string>{"JP", "VN"}));
    EXPECT_FALSE(rig.service->isInit) << "a lone lookup changes none of the service's state";
}

TEST(SystemLanguage, TheTableKeepsItsOwnCodesAndFallsBackToUS) {
    struct Case {
        const char* language;
        const char* country;
    };
    // Pins the codes exactly as the table holds them, so changing an entry such as "bg" to BJ or
    // "el" to JR fails here. The upper-case "PT" is accepted too, and "hi" and an empty language
    // give US.
    for (auto c : std::vector<Case>{{"vi", "VN"}, {"ko", "KR"}, {"ja", "JP"}, {"en", "US"}, {"bg", "BJ"},
                                    {"cs", "HK"}, {"fo", "FU"}, {"el", "JR"}, {"sh", "SP"}, {"nl", "BE"},
                                    {"eu", "US"}, {"zh", "CN"}, {"PT", "PT"}, {"hi", "US"}, {"", "US"}})
        EXPECT_EQ(ISystemLanguageExtensions::ToCountryCode(c.language), c.country) << c.language;
}
