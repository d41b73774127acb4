#pragma once
// The daily-coin cell of the pack list: it shows whether today's coins were
// claimed. Nothing claims them, so it keeps its claimable look, and its button
// does nothing. Its parts are found by name: "btnInteractBuy", "redCircle",
// "receive", "received".
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

class GUI_DailyCoin : public engine::Component {
public:
    engine::Ref<engine::Button> btnInteractBuy;
    engine::Ref<engine::Object> redCircle, receive, received;

    void OnClickClaim() {}
    void OnCreated() override;
    void Update() override;
};
