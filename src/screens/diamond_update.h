#pragma once
// The diamond balance label: shows the saved diamond balance when it becomes active,
// and counts to the new balance whenever the diamond balance message arrives.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class Message;

namespace engine {
class Label;
}

class DiamondUpdate : public engine::Component {
public:
    // The text it writes: the label it sits on unless set.
    engine::Ref<engine::Label> DiamondText;

    void OnEnabled() override;
    void OnDisabled() override;
    bool WantsUpdate() const override { return false; }

    void OnUpdateDiamondBalance(const Message& message);
    void UpdateDiamondText(bool isAnim);

private:
    engine::CallbackId subscription_ = 0;
};
