#pragma once
// Relays the end of the reached-item offer's opening clip: the clip's "FinishAnim"
// event on the animator of this object tells the offer (Root, the offer view this
// object sits in) to show its title, price and description.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class OfferProgressionPopup;

class CallbackOfferProgressionEndgame : public engine::Component {
public:
    static constexpr const char* finishEvent = "FinishAnim";
    engine::Ref<OfferProgressionPopup> Root;

    void CallBackAnimFinish();

    void OnCreated() override;
    bool WantsUpdate() const override { return false; }
};
