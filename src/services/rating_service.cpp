/*
 * Runs the review prompt as a coroutine of two steps, asking for a flow and then launching it.
 * Each step hands the platform a callback and checks its shared ReviewStep once a frame.
 */
#include "services/rating_service.h"

#include "platform/review.h"
#include "platform/services.h"

#include <memory>

namespace {

// The reply of one step of a review request.
struct ReviewStep {
    bool done = false;
    std::string error;
};

// The platform always answers; this only keeps a request that never does from
// living for ever.
constexpr double kStepWait = 30.0;

}  // namespace

void RatingService::Rating(const std::string&) { Start(&RatingService::RequestReview); }

engine::Routine RatingService::RequestReview() {
    if (!platform::Services::HasCurrent()) co_return;
    platform::Review& reviewManager = platform::Services::Current().Review();
    ++requests;
    // Shared with the callback, so an answer that arrives after the time limit still has somewhere
    // to write.
    auto request = std::make_shared<ReviewStep>();
    reviewManager.RequestFlow({this, [request](const std::string& error) {
                                   request->done = true;
                                   request->error = error;
                               }});
    double start = GetEngine().Time().unscaledTime;
    while (!request->done && GetEngine().Time().unscaledTime - start < kStepWait) co_await engine::Wait::Frames(1);
    // A timeout and a reported error both end here, with requests raised but launches not.
    if (!request->done || !request->error.empty()) co_return;

    playReviewInfo = "review flow " + std::to_string(requests);
    auto launch = std::make_shared<ReviewStep>();
    reviewManager.LaunchFlow({this, [launch](const std::string& error) {
                                  launch->done = true;
                                  launch->error = error;
                              }});
    ++launches;
    // The clock restarts, giving the launch its own 30 seconds. After an answer or a timeout the
    // information is cleared.
    start = GetEngine().Time().unscaledTime;
    while (!launch->done && GetEngine().Time().unscaledTime - start < kStepWait) co_await engine::Wait::Frames(1);
    playReviewInfo.reset();
}
