#pragma once
// Asynchronous HTTP with text replies. Every request ends, in a later frame and on
// the main thread: a success, an HTTP error status, a time-out, no network, or
// another failure (refused, unresolvable...). The callback is dropped if its owner
// died meanwhile.
#include "engine/core/event.h"

#include <cstdint>
#include <string>

namespace platform {

enum class HttpOutcome { Success, HttpError, Timeout, NoNetwork, Failed };
const char* HttpOutcomeName(HttpOutcome outcome);

struct HttpReply {
    HttpOutcome outcome = HttpOutcome::Failed;
    long status = 0;    // the HTTP status when the server answered
    std::string body;   // the reply's text, also for an error status
    std::string error;  // why it failed, empty on success
    bool Ok() const { return outcome == HttpOutcome::Success; }
};

struct HttpRequest {
    std::string method = "GET";  // "GET", "POST" or "PUT"
    std::string url;
    std::string body;            // POST and PUT only
    std::string contentType;     // POST and PUT only
    double timeoutSeconds = 0;   // 0: the client's default
};

class Http {
public:
    using Done = engine::Callback<const HttpReply&>;
    virtual ~Http() = default;

    virtual void Send(const HttpRequest& request, Done done) = 0;
    void Get(const std::string& url, Done done) {
        HttpRequest request;
        request.url = url;
        Send(request, std::move(done));
    }
    void Post(const std::string& url, std::string body, std::string contentType, Done done) {
        HttpRequest request;
        request.method = "POST";
        request.url = url;
        request.body = std::move(body);
        request.contentType = std::move(contentType);
        Send(request, std::move(done));
    }

    // Moves the transfers on; the services call it once a frame.
    virtual void Poll() = 0;
    virtual std::size_t InFlight() const = 0;
};

}  // namespace platform
