#pragma once
// The popup that Play opens without a network: it says a match needs the network
// and closes. Its offer to switch adverts off comes with the store's packs.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Binder;
}

class OnlineOfferPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> onSuccess;
        engine::Callback<> OnFail;
    };

    std::optional<Data> mData;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override;
    void OnClickClose();
};
