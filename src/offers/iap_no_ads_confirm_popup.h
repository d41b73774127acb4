#pragma once
// The offers to switch adverts off for good: the one the no-ads buttons open, and
// the one Play opens without a network. The opener hands what to do once the pack
// is obtained (its screen refreshes) and, optionally, after a purchase that did not
// go through. The purchase runs in place: the popup stays until the answer.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Button;
class Image;
class Label;
}  // namespace engine

class NoAdsOfferPopup : public GFramework::GUI::GUIBase {
public:
    struct Callbacks {
        engine::Callback<> onSuccess;
        engine::Callback<> OnFail;
    };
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

protected:
    virtual int ViewId() const = 0;
    // What the purchase, the impression and the shop click are reported as.
    virtual const char* ReportedPack() const = 0;
    virtual void TakeData(const GFramework::GUI::GUIParams& parameters) = 0;
    virtual const Callbacks* Record() const = 0;
    virtual void BeforeShow() {}
    virtual void BeforeBuy() {}
    virtual void HideSelf();

private:
    bool buying_ = false;
    // Closed and on its way out: what it covered is already back.
    bool leaving_ = false;
};

class IAPNoAdsConfirmPopup : public NoAdsOfferPopup {
public:
    struct Data : Callbacks {};
    std::optional<Data> mData;

protected:
    int ViewId() const override;
    const char* ReportedPack() const override;
    void TakeData(const GFramework::GUI::GUIParams& parameters) override;
    const Callbacks* Record() const override { return mData ? &*mData : nullptr; }
};

// The bonus fish of the no-ads pack, shown once after the pack is obtained: the
// player may take it into the next match at once.
class IAPNoAdsBonusPopup : public GFramework::GUI::GUIBase {
public:
    std::string fishID;
    int fishIndex = 0;
    engine::Ref<engine::Image> imgFishBonus;
    engine::Ref<engine::Label> txtFishName;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override { OnClickClose(); }
    void OnClickEquip();
    void OnClickClose();
};
