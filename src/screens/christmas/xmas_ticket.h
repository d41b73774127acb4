#pragma once
// The Christmas pass's ticket popup: the regular ticket (or its discount once a
// stocking was claimed without one), the super ticket that completes the pass at
// once, the word that a ticket is owned, and the reward of each claim on the pass.
// Buy goes through the store; the popup waits for its answer behind the purchase
// spinner and never asks twice at once.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine
class GUI_ItemXmas;

class XmasTicket : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> onSuccess;
    };
    static constexpr const char* kTicket = "com.velmor.christmasticket";
    static constexpr const char* kDiscountTicket = "com.velmor.discountxmasticket";
    static constexpr const char* kSuperTicket = "com.velmor.superxmasticket";

    engine::Ref<engine::Object> offer, discountButton, offerVIP, reward, owner, ownerVIP;
    engine::Ref<engine::Image> fullImage, coinImage;
    engine::Ref<engine::Label> decsItem;
    // The price labels of the two Buy buttons (their authored text stays without a price).
    engine::Ref<engine::Label> priceTicket, priceDiscount, priceSuper;
    std::optional<Data> data;
    // A store purchase is under way.
    bool isBuying = false;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    // The back key closes, as the close button does; not while the store answers.
    void OnBackKeyAndroid() override;

    void OnClickClose();
    void OnclickBuy();
    void OnClickBuyVIP();
    void OnSuccessPurchase(const std::string& productId);

    // The panels of an offer, set right after showing (super: the super ticket).
    void ShowOffer(bool super);
    // The reward of a claimed cell (a stocking claimed without a ticket shows the
    // discount offer instead).
    void ShowReward(const GUI_ItemXmas& cell);

private:
    void SetPanels(bool offerOn, bool offerVIPOn, bool rewardOn, bool ownerOn, bool ownerVIPOn);
    void Buy(const std::string& productId);
    void FillPrices();
};
