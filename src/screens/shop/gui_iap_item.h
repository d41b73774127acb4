#pragma once
// A pack cell of the shop's pack tab: the product it sells, its price, a
// countdown for packs on sale for a limited time, and the buy button, which
// obtains the pack through the purchase layer and then lets the shop reveal
// what was granted. Written in a view as <GUI_IAPItem productId="..."/> inside
// the cell's element; its parts are found by name: "BuyButton", "Price",
// "Timeout" and the background "imgTile".
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/ref.h"

#include <string>

class ShopScreen;

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine

#define GUI_IAP_ITEM_FIELDS(F)  \
    F(std::string, productId)   \
    F(std::string, buy, std::string("OnClickBuy")) /* which buy operation the button runs */

class GUI_IAPItem : public engine::Component {
public:
    ENGINE_FIELDS(GUI_IAPItem, GUI_IAP_ITEM_FIELDS)

    engine::Ref<ShopScreen> shopScreen;
    engine::Ref<engine::Label> Timeout, Price;
    engine::Ref<engine::RectTransform> imgTile;
    engine::Ref<engine::Button> BuyButton;
    bool isActiveTimeout = false;
    double timeoutLeft = 0;

    // The product id, or "unknow" when the layout gave none.
    std::string PackageIAP() const { return productId.empty() ? "unknow" : productId; }

    virtual void Init(ShopScreen* shop);
    virtual void OnClickBuy();
    virtual void OnClickBuyGold() { OnClickBuy(); }
    virtual void OnClickBuyXmasTicket();
    virtual void OnClickBuyHeeloXmasDis() { OnClickBuyXmasTicket(); }
    virtual void OnClickBuyBooster() { OnClickBuy(); }
    virtual void OnPurchasedSuccess(const std::string& id);
    virtual void OnFinishTransistion();
    // Time left as the countdown shows it: minutes and seconds, hours in front from one hour.
    static std::string CalTime(double seconds);
    bool Buying() const { return buying_; }

    void OnCreated() override;
    void Update() override;

protected:
    virtual void OnButton();
    void Purchase();

private:
    void FindParts();
    bool buying_ = false;
    bool found_ = false;
};
