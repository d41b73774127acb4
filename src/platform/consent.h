#pragma once
// Ad consent: update the consent information, then show the consent form when one
// is required. Both requests always answer (an empty error text means success), so
// a start-up that waits on them always goes on.
#include "engine/core/event.h"

#include <string>

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class Consent {
public:
    using Done = engine::Callback<const std::string&>;  // the error, empty on success
    virtual ~Consent() = default;

    virtual void RequestInfoUpdate(bool underAgeOfConsent, Done done) = 0;
    virtual void LoadAndShowFormIfRequired(Done done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;

    // The form the game draws while it is up, and the player's answer to it.
    virtual bool FormShowing() const = 0;
    virtual void AnswerForm(bool agree) = 0;
    virtual bool Agreed() const = 0;
};

}  // namespace platform
