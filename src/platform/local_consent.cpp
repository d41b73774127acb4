/*
 * Keeps the consent status and plays the part of the consent form. RequestInfoUpdate settles
 * whether a form is needed, LoadAndShowFormIfRequired opens it and holds the caller's callback in
 * pending_, and AnswerForm or the time-out ends it.
 */
#include "platform/local_consent.h"

#include "platform/frame_queue.h"
#include "platform/reachability.h"

namespace platform {

LocalConsent::LocalConsent(FrameQueue& queue, const Reachability& reach, bool required, double formTimeoutSeconds)
    : queue_(queue), reach_(reach), required_(required), formTimeout_(formTimeoutSeconds) {}

// Obtained means the player answered either way; what was chosen is told by Agreed() alone.
bool LocalConsent::CanRequestAds() const {
    return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained;
}

void LocalConsent::RequestInfoUpdate(bool underAgeOfConsent, Done done) {
    if (!reach_.IsReachable()) {
        queue_.Later([done = std::move(done)] { done("NotReachable"); });
        return;
    }
    queue_.Later([this, done = std::move(done)] {
        // An answer already given stays, so a later update does not ask again.
        if (status_ != ConsentStatus::Obtained) status_ = required_ ? ConsentStatus::Required : ConsentStatus::NotRequired;
        done("");
    });
}

void LocalConsent::LoadAndShowFormIfRequired(Done done) {
    if (status_ != ConsentStatus::Required) {
        queue_.Later([done = std::move(done)] { done(""); });
        return;
    }
    // A second request takes the form over; the first one still gets its answer.
    if (formShowing_) {
        Done previous = std::move(pending_);
        queue_.Later([previous = std::move(previous)] { previous("replaced by a newer request"); });
    } else {
        formShowing_ = true;
        // The time runs from the first request; one that takes the form over does not extend it.
        timeoutCall_ = queue_.After(formTimeout_, [this] { CloseForm("TimeOut"); });
    }
    pending_ = std::move(done);
}

void LocalConsent::AnswerForm(bool agree) {
    if (!formShowing_) return;
    agreed_ = agree;
    status_ = ConsentStatus::Obtained;
    queue_.Cancel(timeoutCall_);
    formShowing_ = false;
    Done done = std::move(pending_);
    pending_.Reset();
    queue_.Later([done = std::move(done)] { done(""); });
}

void LocalConsent::CloseForm(const std::string& error) {
    formShowing_ = false;
    Done done = std::move(pending_);
    pending_.Reset();
    // The status is still Required, so the next request opens the form again. pending_ is empty by
    // now, so done may make that request itself.
    done(error);
}

}  // namespace platform
