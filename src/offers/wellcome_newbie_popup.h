#pragma once
// The newbie pack popup: the welcome pack at its full price, or in its discount
// form at a lower one, by the showing's parameter. Buy takes the player to the
// shop's packs, where the purchase runs and the shop shows what came; the
// opener may hear the close (onCLose) and the way to the shop (onOpenIAPshop).
#include "engine/core/event.h"
#include "offers/pack_offer_popup.h"

class WellcomeNewbiePopup : public PackOfferPopup {
public:
    struct Data {
        bool IsDiscount = false;
        engine::Callback<> onCLose;
        engine::Callback<> onOpenIAPshop;
        engine::Callback<> _onCloseInHome;
    };
    Data data;

    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    std::string PackId() const override;
    std::string OriginalPackId() const override;
    void OnBuyClicked() override;
    // Closes the popup and the screens beneath it and opens the shop's packs.
    void ShowShopIAP();

protected:
    void Close() override;
};
