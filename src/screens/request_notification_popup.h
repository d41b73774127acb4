#pragma once
// Asks whether the game may send notifications, with OK and Later. Later (and the
// back key) remembers that the player asked to be asked later; either way the
// opener hears which was chosen.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Binder;
class Button;
}  // namespace engine

class RequestNotificationPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<bool> OnClickCloseWithResult;
    };

    std::optional<Data> data;
    bool isClickOk = false;
    // The OK button: after its own action the request finishes (the view file wires
    // OnClickOk; the finish is added on the first showing so it runs second).
    engine::Ref<engine::Button> okButton;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override;

    void OnClickOk();
    void OnClickLater();
    void OnFinishRequest();

private:
    bool finishWired_ = false;
};
