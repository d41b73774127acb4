#pragma once
// The mega pack's offer in its short form: a title, a line and a close button.
// It can arrive through the popup queue (the new-day offer), so closing it lets
// the next queued popup follow; the opener may ask to hear the close.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Binder;
}

class MegaPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        // Told true when the player closes the popup.
        engine::Callback<bool> _onClose;
    };
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnCloseClick(); }
    void OnCloseClick();
};
