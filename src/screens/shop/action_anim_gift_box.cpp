/*
 * Links an animation event to a reveal: OnCreated subscribes to the animator's clip events, and
 * the matching event runs openItem, then the sound. Init has to set the callback before that event
 * arrives.
 */
#include "screens/shop/action_anim_gift_box.h"

#include "app/audio/audio_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"

void ActionAnimGiftBox::OnCreated() {
    if (auto* animator = GetObject().GetComponent<engine::Animator>())
        animator->ClipEvent.Add(this, [this](const std::string& name) { OnClipEvent(name); });
}

void ActionAnimGiftBox::OnClipEvent(const std::string& name) {
    if (name == OpenEvent) ContinueOpenGift();
}

void ActionAnimGiftBox::ContinueOpenGift() {
    // With no callback set, the sound still plays.
    if (openItem) openItem();
    PlayOpenSound();
}

void ActionAnimGiftBox::PlayOpenSound() {
    if (auto audio = AudioController::instance()) audio->PlaySFX("openGift");
}

void ActionAnimGiftBox::Replay() {
    if (auto* animator = GetObject().GetComponent<engine::Animator>()) animator->Play(OpenClip, false, true);
}
