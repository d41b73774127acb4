#pragma once
// The coin balance label: shows the saved coin balance when it becomes active,
// and counts to the new balance whenever the coin balance message arrives.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class Message;

namespace engine {
class Label;
}

class CoinUpdate : public engine::Component {
public:
    // The text it writes: the label it sits on unless set.
    engine::Ref<engine::Label> CoinText;

    void OnEnabled() override;
    void OnDisabled() override;
    bool WantsUpdate() const override { return false; }

    void OnUpdateCoinBalance(const Message& message);
    void UpdateCoinText(bool isAnim);

private:
    engine::CallbackId subscription_ = 0;
};
