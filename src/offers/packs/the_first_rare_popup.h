#pragma once
// The first rare fish's offer. Buy leads to the shop first, as the shop-first pack
// popups do but without the spinner: the popup closes, the shop opens on its packs
// tab (its home button leads back home) and the purchase runs there. A purchase
// that does not go through makes Buy usable again.
#include "engine/core/event.h"
#include "offers/pack_offer_popup.h"

#include <optional>
#include <string>

class TheFirstRarePopup final : public PackOfferPopup {
public:
    struct Data {
        engine::Callback<> onClose;
        engine::Callback<> onSuccess;
        engine::Callback<> OnFail;
    };
    static constexpr const char* kPack = "com.velmor.thefirstrare";

    std::optional<Data> data;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Label> PriceText;
    // The pack of the impression and click events.
    std::string productId = kPack;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override { GUIBase::Hide(parameters); }
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnClickClose(); }

    void OnClickClose();
    void OnClickOpenShopIAP(int ForceTabOpen);
    void OnClickCloseShopIAP();
    void OnClickBtnBuy();
    void OnSuccessPurchase(const std::string& id);
    void OnFailPurchase(const std::string& id, const std::string& reason);

private:
    void OpenShop(int tab);
    void Close();
    bool isBuying_ = false;
};
