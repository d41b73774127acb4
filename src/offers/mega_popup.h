#pragma once
// The mega pack's offer: every fish, blade and trail and no adverts, for one
// purchase. Buy leads to the shop as the other shop-first pack popups do, and the
// home screen goes with the popup; the shop's reveal hands the whole content out.
// It can come through the popup queue (the new-day offer), so closing it lets
// the next queued popup follow; the opener may hear how it closed (true: closed,
// false: off to the shop).
#include "engine/core/event.h"
#include "offers/packs/pack_shop_first_popup.h"

#include <optional>

class MegaPopup final : public PackShopFirstPopup {
public:
    struct Data {
        engine::Callback<bool> _onClose;
    };
    // The record of the last showing with parameters, kept across the view's lives.
    static inline std::optional<Data> data;

    MegaPopup() { productId = "com.velmor.megapack"; }
    void OnBeginShowing() override { GUIBase::OnBeginShowing(); }
    void ShowShopIAP() override;
    void OnCloseClick() override;

protected:
    void TakeParameters(const GFramework::GUI::GUIParams& p) override { TakeRecord(data, p); }
    bool HidesHomeOnSuccess() const override { return true; }
};
