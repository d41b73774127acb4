#pragma once
// The Vurozuraz offer: the fish "vurozuraz" at its discounted price, its full price
// struck through beside it, and, until the player has tried it, one free match
// with it for a rewarded video. Buy keeps the player on the popup under the
// spinner; a purchase that went through opens the shop's packs and closes the
// popup. After the trial match it comes again with Buy alone.
#include "engine/core/event.h"
#include "offers/pack_offer_popup.h"

#include <optional>
#include <string>

class VurozurazOffer final : public PackOfferPopup {
public:
    struct Data {
        engine::Callback<> onSuccess;
        engine::Callback<> OnFail;
    };
    static constexpr const char* kPack = "com.velmor.vurozurazofferdiscount";
    static constexpr const char* kOriginPack = "com.velmor.vurozurazofferorigin";

    engine::Ref<engine::Label> priceOriginText, priceDiscountText;
    engine::Ref<engine::Object> ButtonBuy, ButtonAds;
    std::optional<Data> data;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override { GUIBase::Hide(parameters); }
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnClickClose(); }

    void GetPrice();
    void TurnOffBntTry();
    void OnClickClose();
    void OnclickBuy();
    void OnSuccessPurchase(const std::string& id);
    void OnFailPurchase(const std::string& id, const std::string& reason);
    void OnClickWatchVideo();
    void OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt);
    // Gives the fish outright and shows it at home; no control of the game calls it.
    void UnlockFish();

private:
    void Close();
    bool isBuying_ = false;
    bool isWaitingVideo_ = false;
};
