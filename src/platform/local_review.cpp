/*
 * Both steps answer through the frame queue, so done runs after the call; the network is checked
 * at request time, for RequestFlow alone.
 */
#include "platform/local_review.h"

#include "platform/frame_queue.h"
#include "platform/reachability.h"

namespace platform {

void LocalReview::RequestFlow(Done done) {
    std::string error = reach_.IsReachable() ? "" : "NotReachable";
    queue_.Later([error, done = std::move(done)] { done(error); });
}

void LocalReview::LaunchFlow(Done done) {
    queue_.Later([done = std::move(done)] { done(""); });
}

}  // namespace platform
