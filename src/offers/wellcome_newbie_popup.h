#pragma once
// The welcome pack popup: the welcome pack at its full price, or in its discount
// form at a lower one with the full price struck through, by the showing's record.
// Buy takes the player to the shop's packs (the popup, the result screens and the
// home screen go), where the purchase runs under the spinner and the shop shows
// what came. The opener may hear the close (onCLose, _onCloseInHome(true)) and the
// way to the shop (onOpenIAPshop, _onCloseInHome(false)); each runs once.
#include "engine/core/event.h"
#include "offers/pack_offer_popup.h"

#include <optional>
#include <string>

class WellcomeNewbiePopup final : public PackOfferPopup {
public:
    struct Data {
        bool IsDiscount = false;
        engine::Callback<> onCLose;
        engine::Callback<> onOpenIAPshop;
        engine::Callback<bool> _onCloseInHome;
    };

    engine::Ref<engine::Button> btnBuy, btnDiscountBuy;
    engine::Ref<engine::Label> txtPrice, txtDiscountPrice, txtTitle, txtOriginPrice, txttitleDiscount;
    std::string productId = "com.velmor.welcomenewbie";
    std::string productDiscountId = "com.velmor.welcomenewbiediscount";
    // The record and the form of the last showing, kept across the view's lives
    // (the view is destroyed once hidden).
    static inline std::optional<Data> data;
    static inline bool isDiscount = false;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override { GUIBase::Hide(parameters); }
    void OnBackKeyAndroid() override { OnCloseClick(); }

    // The pack of the form shown ("unknow" when either id is empty).
    std::string PackageIAP() const;
    void RefreshPopup();
    void OnClickBuy();
    // Closes the popup and the screens beneath it and opens the shop's packs.
    void ShowShopIAP();
    void OnPurchasedSuccess(const std::string& id);
    void OnPurchasedFail(const std::string& id, const std::string& reason);
    void OnCloseClick();

private:
    bool isBought_ = false;
};
