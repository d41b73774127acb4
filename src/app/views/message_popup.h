#pragma once
// A title and a message with an OK button and an optional close button, each
// with its own action: warnings after a failed video and the update notice.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class MessagePopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        std::string TitleId;
        std::string MessageId;
        bool AutoClose = true;
        engine::Callback<> OnCloseAction;
        engine::Callback<> OnOkAction;
    };

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> Message;
    engine::Ref<engine::Object> CloseGo;
    std::optional<Data> data;
    bool autoClose = true;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override;
    void OnOkClicked();
    void OnCloseClicked();
};
