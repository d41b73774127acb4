#pragma once
// The gift box that a reveal opens out of: its animation calls ContinueOpenGift
// at the moment the lid flies off, which runs the reveal's callback and plays
// the opening sound. One per scene; each reveal replaces the callback.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>

namespace engine {
class Animator;
}

class ActionAnimGiftBox : public engine::Component {
public:
    static constexpr const char* OpenEvent = "OpenGift";
    static constexpr const char* OpenClip = "Open";

    engine::Callback<> openItem;

    void Init(engine::Callback<> callback) { openItem = std::move(callback); }
    void ContinueOpenGift();
    void PlayOpenSound();
    // Plays the box from closed again (a new reveal).
    void Replay();

    void OnCreated() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnClipEvent(const std::string& name);
};
