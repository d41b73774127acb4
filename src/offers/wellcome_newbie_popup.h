#pragma once
// The newbie pack popup: the welcome pack at its full price, or in its discount
// form at a lower one, by the showing's parameter.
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

protected:
    void Close() override;
};
