#include "screens/callback_offer_progression_endgame.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "screens/offer_progression_popup.h"

#include <string>

void CallbackOfferProgressionEndgame::OnCreated() {
    auto* animator = GetObject().GetComponent<engine::Animator>();
    if (!animator) return;
    animator->ClipEvent.Add(this, [this](const std::string& name) {
        if (name == finishEvent) CallBackAnimFinish();
    });
}

void CallbackOfferProgressionEndgame::CallBackAnimFinish() {
    // The offer is the view this relay sits in; found on first use, since the
    // relay is built before the view's own class.
    if (!Root)
        for (engine::Object* o = GetObject().Parent(); o && !Root; o = o->Parent())
            if (auto* offer = o->GetComponent<OfferProgressionPopup>()) Root = offer;
    if (Root) Root->CallbackFinishAnim();
}
