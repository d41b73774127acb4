#pragma once
// The platform's in-app review prompt: request a review flow, then launch it. Both
// always complete; whether a prompt showed or what the player chose is not told.
#include "engine/core/event.h"

#include <string>

namespace platform {

class Review {
public:
    using Done = engine::Callback<const std::string&>;  // the error, empty on success
    virtual ~Review() = default;
    virtual void RequestFlow(Done done) = 0;
    virtual void LaunchFlow(Done done) = 0;
};

}  // namespace platform
