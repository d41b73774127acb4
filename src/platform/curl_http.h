#pragma once
// HTTP over libcurl's multi interface: no threads of our own, transfers advance
// when Poll runs once a frame, and each transfer has a time-out.
#include "platform/http.h"

#include <memory>
#include <vector>

namespace platform {

class FrameQueue;
class Reachability;

class CurlHttp final : public Http {
public:
    CurlHttp(FrameQueue& queue, const Reachability& reach, double defaultTimeoutSeconds);
    ~CurlHttp() override;

    void Send(const HttpRequest& request, Done done) override;
    void Poll() override;
    std::size_t InFlight() const override { return transfers_.size(); }

    // Replies larger than this fail rather than fill memory.
    static constexpr std::size_t kMaxReplyBytes = 4u << 20;

    struct Transfer;  // one transfer in flight (defined with the client)

private:
    void Finish(Transfer& transfer, int curlCode);
    void Fail(HttpOutcome outcome, std::string error, Done done);

    FrameQueue& queue_;
    const Reachability& reach_;
    double defaultTimeout_;
    void* multi_ = nullptr;  // CURLM, kept out of this header
    std::vector<std::unique_ptr<Transfer>> transfers_;  // in start order
};

}  // namespace platform
