/*
 * Subscribes to the animator's clip events once, from creation or from Init, and runs the stored
 * action on the matching event.
 */
#include "screens/callback_anim_end_game_v2.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"

#include <string>

void CallbackAnimEndGameV2::Init(engine::Callback<> callbackFinishAnim) {
    CallBackAction = std::move(callbackFinishAnim);
    Listen();
}

void CallbackAnimEndGameV2::OnCallbackFinishAnim() {
    if (CallBackAction) CallBackAction();
}

void CallbackAnimEndGameV2::Listen() {
    // OnCreated and Init both come here; a second subscription would run the action twice per
    // event.
    if (listening_) return;
    auto* animator = GetObject().GetComponent<engine::Animator>();
    // The flag stays false without an animator, so a later Init tries again.
    if (!animator) return;
    listening_ = true;
    animator->ClipEvent.Add(this, [this](const std::string& name) {
        if (name == finishEvent) OnCallbackFinishAnim();
    });
}
