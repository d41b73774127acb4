#pragma once
// Consent as a setting: "notRequired" (the default: no form) or "required" (the
// form shows until the player answers, or closes by itself after the sheet
// time-out). The answer is kept for the rest of the run. With the network off the
// information update fails, as it would on a phone.
#include "platform/consent.h"

namespace platform {

class FrameQueue;
class Reachability;

class LocalConsent final : public Consent {
public:
    LocalConsent(FrameQueue& queue, const Reachability& reach, bool required, double formTimeoutSeconds);

    void RequestInfoUpdate(bool underAgeOfConsent, Done done) override;
    void LoadAndShowFormIfRequired(Done done) override;
    ConsentStatus Status() const override { return status_; }
    bool CanRequestAds() const override;

    bool FormShowing() const override { return formShowing_; }
    void AnswerForm(bool agree) override;
    bool Agreed() const override { return agreed_; }

private:
    void CloseForm(const std::string& error);

    FrameQueue& queue_;
    const Reachability& reach_;
    bool required_;
    double formTimeout_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formShowing_ = false;
    bool agreed_ = false;
    Done pending_;
    std::uint64_t timeoutCall_ = 0;
};

}  // namespace platform
