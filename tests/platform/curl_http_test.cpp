// HTTP over curl's multi interface: every request ends, once, in a later frame.
#include "platform/http.h"

#include "loopback_server.h"
#include "service_rig.h"

#include <gtest/gtest.h>

using namespace testing_platform;
using platform::HttpOutcome;
using platform::HttpReply;

namespace {

// Joins the services to a server in the same process. The server gets its turns from
// betweenFrames, so requests and answers advance as the test runs frames, and replies notes the
// frame in which each callback came.
struct HttpRig : ServiceRig {
    LoopbackServer server;
    Replies<HttpReply> replies{*this};
    HttpRig(platform::Settings settings = {}) {
        // Set on the rig's own copy of the settings, so it holds whatever the test passed in;
        // other fields, such as network in the offline test, are kept.
        settings.httpTimeoutSeconds = 2;
        Start(settings);
        betweenFrames = [this] { server.Pump(); };
    }
    // Stops at the first moment with at least count replies, so it can't show that there was
    // exactly one; a test that needs this runs on and counts again.
    bool Wait(std::size_t count = 1) {
        return RunUntil([&] { return replies.Count() >= count; }, 30, true);
    }
};

}  // namespace

TEST(CurlHttp, EveryRequestEndsOnceInALaterFrame) {
    HttpRig rig;
    rig.server.Answer("/ok", 200, "{\"status\":\"success\"}");
    rig.server.Answer("/gone", 404, "not here");
    rig.server.Hang("/slow");

    // Status and body stay filled for an HttpError, as with the 404, but are 0 and empty where no
    // response came. Only the hanging address has a time-out of its own, 0.3 s against the rig's
    // 2.
    struct Case {
        std::string url;
        double timeout;
        HttpOutcome outcome;
        long status;
        std::string body;
    };
    std::vector<Case> cases = {
        {rig.server.Url("/ok"), 0, HttpOutcome::Success, 200, "{\"status\":\"success\"}"},
        {rig.server.Url("/gone"), 0, HttpOutcome::HttpError, 404, "not here"},
        {rig.server.Url("/slow"), 0.3, HttpOutcome::Timeout, 0, ""},
        {"http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/", 0, HttpOutcome::Failed, 0, ""},
    };
    for (auto& c : cases) {
        // One rig serves all four cases, so both lists are emptied together; otherwise Count and
        // frames[0] would speak of an earlier case.
        rig.replies.values.clear();
        rig.replies.frames.clear();
        platform::HttpRequest request;
        request.url = c.url;
        request.timeoutSeconds = c.timeout;
        // Read before Send: a reply in the asking frame would carry this same number and fail the
        // strict comparison below.
        std::uint64_t asked = rig.FrameCount();
        rig.services->Http().Send(request, rig.replies.Callback<const HttpReply&>());
        EXPECT_EQ(rig.replies.Count(), 0u) << "answered inside the call: " << c.url;
        ASSERT_TRUE(rig.Wait()) << c.url;
        // Wait returned at the first reply, so a second one could show only in these extra frames.
        rig.Frames(5);  // nothing more comes
        ASSERT_EQ(rig.replies.Count(), 1u) << c.url;
        const HttpReply& r = rig.replies.Last();
        EXPECT_GT(rig.replies.frames[0], asked) << c.url;
        EXPECT_EQ(r.outcome, c.outcome) << c.url << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.url;
        EXPECT_EQ(r.body, c.body) << c.url;
        EXPECT_EQ(r.Ok(), c.outcome == HttpOutcome::Success);
        if (!r.Ok()) EXPECT_FALSE(r.error.empty()) << c.url;
    }
    EXPECT_EQ(rig.services->Http().InFlight(), 0u);
}

TEST(CurlHttp, PostCarriesItsBody) {
    HttpRig rig;
    rig.server.Answer("/in", 204, "");
    // The final newline belongs to the body and must reach the server unchanged; the empty 204
    // answer still counts as Success.
    rig.services->Http().Post(rig.server.Url("/in"), "{\"a\":1}\n", "application/x-ndjson",
                              rig.replies.Callback<const HttpReply&>());
    ASSERT_TRUE(rig.Wait());
    EXPECT_EQ(rig.replies.Last().outcome, HttpOutcome::Success);
    ASSERT_EQ(rig.server.Requests().size(), 1u);
    EXPECT_EQ(rig.server.Requests()[0].method, "POST");
    EXPECT_EQ(rig.server.Requests()[0].body, "{\"a\":1}\n");
}

TEST(CurlHttp, NoNetworkFailsNextFrameWithoutTouchingTheServer) {
    platform::Settings offline;
    offline.network = false;
    HttpRig rig(offline);
    // The address would answer 200, so NoNetwork can come only from the setting.
    rig.server.Answer("/ok", 200, "yes");
    std::uint64_t asked = rig.FrameCount();
    rig.services->Http().Get(rig.server.Url("/ok"), rig.replies.Callback<const HttpReply&>());
    EXPECT_EQ(rig.replies.Count(), 0u);
    rig.Frame();
    ASSERT_EQ(rig.replies.Count(), 1u);
    EXPECT_EQ(rig.replies.frames[0], asked + 1);
    EXPECT_EQ(rig.replies.Last().outcome, HttpOutcome::NoNetwork);
    EXPECT_TRUE(rig.server.Requests().empty());
}

TEST(CurlHttp, AReplyForADeadOwnerIsDropped) {
    HttpRig rig;
    rig.server.Answer("/ok", 200, "yes");
    int calls = 0;
    {
        // The owner dies at the end of this block while the request is still under way. The
        // counter lives outside it, so a call made by mistake would be counted.
        engine::Tracked owner;
        rig.services->Http().Get(rig.server.Url("/ok"), {&owner, [&](const HttpReply&) { ++calls; }});
    }
    // Both halves are needed: the server's count shows that the request went out, and Pending at
    // zero that its reply was dealt with. Zero calls then means dropped, not late.
    ASSERT_TRUE(rig.RunUntil([&] { return rig.server.Requests().size() == 1 && rig.services->Pending() == 0; }, 30,
                             true));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::Faults::Count(), 0);
}
