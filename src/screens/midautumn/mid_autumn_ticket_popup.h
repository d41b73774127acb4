#pragma once
// The lantern ticket of the Mid-Autumn pass: offers the ticket (at its discount
// once that offer is open), confirms it once bought, and shows the reward of each
// claim made on the pass screen. Buying gives the blade "starlantern" at once.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Image;
class Label;
class Object;
}  // namespace engine

class MidAutumnTicketPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        engine::Callback<> onSuccess;
    };
    std::optional<Data> data;

    engine::Ref<engine::Object> offer, reward, owner, discountButton, coinImage;
    engine::Ref<engine::Image> fullImage;
    engine::Ref<engine::Label> decsItem, priceText, priceDiscountText;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnClickClose(); }

    void OnClickClose();
    void OnclickBuy();
    void OnSuccessPurchase(const std::string& productId);
    void UnlockBladeMidAutumn();
    // The reward panel for a claim on the pass: a coin picture, or the reward's.
    void ShowReward(bool coins, const std::string& picture, const std::string& text);
    // The product the buy button asks for now.
    static std::string ProductNow();
    bool Buying() const { return buying_; }

private:
    bool buying_ = false;
};
