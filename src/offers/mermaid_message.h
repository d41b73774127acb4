#pragma once
// A mermaid's word to a new player before the welcome pack: its message is
// named by the record, and closing it opens the welcome pack popup. Over the
// reached-item offer (or the mini game's offer to play) it hides that offer and
// hands the welcome popup what brings it back and what closes it for good.
#include "engine/core/event.h"
#include "offers/pack_offer_popup.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Label;
}  // namespace engine

class MermaidMessage final : public PackOfferPopup {
public:
    struct Data {
        std::string message;
    };
    std::optional<Data> data;
    engine::Ref<engine::Label> txtMessage;
    // Never run: the welcome pack popup takes the covered offer's callbacks.
    engine::Callback<> onclose;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnCloseClick(); }
    void OnCloseClick();
    // The string key of a message: "ID_MERMAID_MESSAGE_" and the message in lower case.
    static std::string MessageKey(const std::string& message);
};
