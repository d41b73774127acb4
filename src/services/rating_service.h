#pragma once
// Opens the platform's in-app review prompt: each request asks for a review flow,
// then launches it. Whether a prompt showed, and what the player chose, is not told.
#include "framework/singleton/singleton_mono.h"

#include <optional>
#include <string>

namespace platform {
class Review;
}

class RatingService : public SingletonMono<RatingService> {
public:
    GFRAMEWORK_TYPE_NAME(RatingService)

    // The review information of the running request, if any.
    std::optional<std::string> playReviewInfo;
    // The review requests made and those that reached the launch, this run.
    int requests = 0;
    int launches = 0;

    // `appId` (the store's id of the app) is accepted and not used.
    void Rating(const std::string& appId);
    engine::Routine RequestReview();
    bool WantsUpdate() const override { return false; }
};
