/*
 * Runs HTTP requests side by side on the calling thread. Send checks the request, sets up a curl
 * handle and adds it to the multi handle; Poll moves the transfers on and passes each finished one
 * to Finish, which builds the reply. Replies and early failures alike go through the frame queue
 * instead of calling the caller back directly. Nothing advances unless Poll keeps being called.
 */
#include "platform/curl_http.h"

#include "engine/core/log.h"
#include "platform/frame_queue.h"
#include "platform/reachability.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace platform {

const char* HttpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Success: return "success";
        case HttpOutcome::HttpError: return "http error";
        case HttpOutcome::Timeout: return "timeout";
        case HttpOutcome::NoNetwork: return "no network";
        case HttpOutcome::Failed: return "failed";
    }
    return "failed";
}

// Owns all that curl points to during one transfer. Curl holds raw pointers to this object and its
// error buffer, so it lives behind a unique_ptr and keeps its address when transfers_ grows. The
// easy handle must leave the multi handle before this is destroyed.
struct CurlHttp::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;
    std::string body;
    bool tooLarge = false;
    std::uint64_t frame = 0;
    Done done;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

// Curl may call this many times per reply. Returning fewer bytes than were offered aborts the
// transfer, and tooLarge lets Finish name the real cause. With 4,194,000 bytes held, a piece of
// 500 would pass the limit of 4,194,304 and is refused whole.
size_t Append(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlHttp::Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > CurlHttp::kMaxReplyBytes) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

void GlobalInit() {
    // A static local is initialised once, so further clients don't repeat curl's global set-up.
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

}  // namespace

CurlHttp::CurlHttp(FrameQueue& queue, const Reachability& reach, double defaultTimeoutSeconds)
    : queue_(queue), reach_(reach), defaultTimeout_(defaultTimeoutSeconds > 0 ? defaultTimeoutSeconds : 10) {
    GlobalInit();
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Curl wants easy handles removed from the multi handle first, then cleaned up, and the multi
    // handle cleaned up last. Transfers still in flight end here without their callbacks being
    // called.
    for (auto& t : transfers_) curl_multi_remove_handle(Multi(multi_), t->easy);
    transfers_.clear();
    curl_multi_cleanup(Multi(multi_));
}

void CurlHttp::Fail(HttpOutcome outcome, std::string error, Done done) {
    HttpReply reply;
    reply.outcome = outcome;
    reply.error = std::move(error);
    queue_.Later([reply = std::move(reply), done = std::move(done)] { done(reply); });
}

void CurlHttp::Send(const HttpRequest& request, Done done) {
    if (!reach_.IsReachable()) return Fail(HttpOutcome::NoNetwork, "NotReachable", std::move(done));
    if (request.method != "GET" && request.method != "POST" && request.method != "PUT")
        return Fail(HttpOutcome::Failed, "unsupported method " + request.method, std::move(done));

    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    t->url = request.url;
    t->frame = queue_.Frame();
    t->done = std::move(done);
    if (!t->easy) return Fail(HttpOutcome::Failed, "could not start a transfer", std::move(t->done));

    double seconds = request.timeoutSeconds > 0 ? request.timeoutSeconds : defaultTimeout_;
    // At least 1 ms, because curl reads a total time-out of 0 as no limit: 2.5 s gives 2500, while
    // 0.0002 s rounds to 0 and becomes 1.
    long timeoutMs = std::max(1L, std::lround(seconds * 1000));
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed, so the limit on protocols has to cover their targets as well as the
    // first address.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);  // signals would cross the game's own handling
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Bladefin");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (request.method == "POST" || request.method == "PUT") {
        // PUT takes the same path as POST, with only the verb replaced, so the body is sent from
        // memory in both cases.
        if (request.method == "PUT") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
        // The size must be set before COPYPOSTFIELDS: curl then copies exactly that many bytes,
        // where it would otherwise stop at the first zero byte. The copy is needed because the
        // request may be gone once Send returns.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        if (!request.contentType.empty())
            t->headers = curl_slist_append(t->headers, ("Content-Type: " + request.contentType).c_str());
        // Curl doesn't copy this list, so the transfer keeps it until the handle is cleaned up.
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    }
    if (curl_multi_add_handle(Multi(multi_), e) != CURLM_OK)
        return Fail(HttpOutcome::Failed, "could not queue the transfer", std::move(t->done));
    transfers_.push_back(std::move(t));
}

void CurlHttp::Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [&](const auto& t) { return t->easy == msg->easy_handle; });
        if (it == transfers_.end()) continue;
        std::unique_ptr<Transfer> t = std::move(*it);
        transfers_.erase(it);
        // Read before the handle is removed, since removing it invalidates msg.
        int code = msg->data.result;
        curl_multi_remove_handle(Multi(multi_), t->easy);
        Finish(*t, code);
    }
}

// An HTTP error such as 404 still carries its status and body, with "HTTP 404" as the error. When
// curl itself fails, status and body keep their defaults, and curl's detailed message is preferred
// to its general one.
void CurlHttp::Finish(Transfer& t, int curlCode) {
    HttpReply reply;
    auto code = static_cast<CURLcode>(curlCode);
    if (code == CURLE_OK) {
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &reply.status);
        reply.body = std::move(t.body);
        if (reply.status >= 200 && reply.status < 300) {
            reply.outcome = HttpOutcome::Success;
        } else {
            reply.outcome = HttpOutcome::HttpError;
            reply.error = "HTTP " + std::to_string(reply.status);
        }
    } else {
        reply.outcome = code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::Timeout : HttpOutcome::Failed;
        reply.error = t.tooLarge ? "reply too large" : (t.error[0] ? t.error : curl_easy_strerror(code));
        engine::Log::Warn("HTTP {} {}: {}", HttpOutcomeName(reply.outcome), t.url, reply.error);
    }
    // Counts from the frame of Send: a request sent in frame 100 is answered in frame 101 at the
    // earliest, even if it finished at once.
    queue_.AfterFrame(t.frame, [reply = std::move(reply), done = std::move(t.done)] { done(reply); });
}

}  // namespace platform
