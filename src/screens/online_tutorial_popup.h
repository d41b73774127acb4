#pragma once
// The online lobby's first-visit explanation: one text and a close button that
// hands control back to the lobby.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Binder;
class Label;
}  // namespace engine

class OnlineTutorialPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> OnClose;
    };

    std::optional<Data> data;
    engine::Ref<engine::Label> txtContent;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnClickClose();
};
