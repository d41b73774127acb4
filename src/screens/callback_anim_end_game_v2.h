#pragma once
// Relays the end of a result screen's intro clip: the clip's "FinishAnim" event on
// the animator of this object runs the action the screen stored when it began
// showing. Without its end event the screen would stay locked.
#include "engine/core/component.h"
#include "engine/core/event.h"

class CallbackAnimEndGameV2 : public engine::Component {
public:
    static constexpr const char* finishEvent = "FinishAnim";
    engine::Callback<> CallBackAction;

    void Init(engine::Callback<> callbackFinishAnim);
    void OnCallbackFinishAnim();

    void OnCreated() override { Listen(); }
    bool WantsUpdate() const override { return false; }

private:
    void Listen();
    bool listening_ = false;
};
