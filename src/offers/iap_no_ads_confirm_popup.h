#pragma once
// The offer to switch adverts off for good. The opener hands what to do once the
// pack is obtained (its screen refreshes) and, optionally, after a purchase that
// did not go through.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>

namespace engine {
class Binder;
}

class IAPNoAdsConfirmPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> onSuccess;
        engine::Callback<> OnFail;
    };
    std::optional<Data> mData;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnClickClose(); }
    void OnClickClose();
};
