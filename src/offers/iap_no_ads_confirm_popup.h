#pragma once
// The offer to switch adverts off for good. The opener hands what to do once the
// pack is obtained (its screen refreshes) and, optionally, after a purchase that
// did not go through.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>

#include <string>

namespace engine {
class Binder;
class Button;
class Label;
}  // namespace engine

class IAPNoAdsConfirmPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> onSuccess;
        engine::Callback<> OnFail;
    };
    std::optional<Data> mData;
    engine::Ref<engine::Label> txtDescripition, txtValue, PriceText;
    engine::Ref<engine::Button> btnBuy;
    bool isClosePopup = false;
    bool isOpenShop = false;
    // Set by a screen this popup covers: what comes back on close, and what
    // closes when the player goes to the shop from here. Each runs once.
    engine::Callback<> ActionClose, ActionOpenIAPShop;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndHidding() override;
    void OnBackKeyAndroid() override { OnClickClose(); }
    void Update() override;

    void OnClickBtnBuy();
    void OnClickClose();
    void OnClickOpenShopIAP();
    void OnClickCloseShop();
    void ResetAction();
    void OnSuccessPurchase(const std::string& packId);
    void OnFailPurchase(const std::string& packId, const std::string& reason);

private:
    bool buying_ = false;
};
