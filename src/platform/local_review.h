#pragma once
// The local review prompt shows nothing: both steps complete next frame (the
// request fails without the network, as the platform's would).
#include "platform/review.h"

namespace platform {

class FrameQueue;
class Reachability;

class LocalReview final : public Review {
public:
    LocalReview(FrameQueue& queue, const Reachability& reach) : queue_(queue), reach_(reach) {}
    void RequestFlow(Done done) override;
    void LaunchFlow(Done done) override;

private:
    FrameQueue& queue_;
    const Reachability& reach_;
};

}  // namespace platform
