#pragma once
// The pack popups whose Buy leads to the shop first: the popup closes, the shop
// opens on its packs tab and the purchase runs under the spinner there; on success
// the popup's announcement lets the shop reveal what came. The legendary pack and
// the two elemental packs are this popup with another pack; the mega pack differs
// in a few steps (offers/mega_popup.h). The answer of the purchase reaches the
// popup's handler, which outlives the view: the view is destroyed once hidden, so
// a failed purchase never leaves a disabled Buy behind.
#include "offers/pack_offer_popup.h"

#include <optional>
#include <string>

class PackShopFirstPopup : public PackOfferPopup {
public:
    // The pack Buy purchases, set by each popup's constructor.
    std::string productId;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Label> txtPrice;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override { GUIBase::Hide(parameters); }
    void OnEndShowing() override { GUIBase::OnEndShowing(); }
    void OnBackKeyAndroid() override { OnCloseClick(); }

    // `productId`, or "unknow" when it is empty.
    virtual std::string PackageIAP() const;
    virtual void RefreshPopup();
    virtual void OnClickBuy();
    virtual void ShowShopIAP();
    virtual void OnPurchasedSuccess(const std::string& id);
    virtual void OnPurchasedFail(const std::string& id, const std::string& reason);
    virtual void OnCloseClick();

protected:
    // The opening rule with the popup's own record.
    virtual void TakeParameters(const GFramework::GUI::GUIParams&) {}
    // The view id the popup is shown under.
    int ViewId() const;
    // Whether the home screen goes when the purchase succeeds.
    virtual bool HidesHomeOnSuccess() const { return false; }
    // The success and failure steps, also when the view is already gone.
    static void Succeeded(const std::string& requested, const std::string& id, bool hideHome);
    static void Failed(const std::string& requested, const std::string& id);
    // Asks the purchase layer for `pack`; the answer reaches this view while it
    // lives and the steps above otherwise.
    void RequestPurchase(const std::string& pack);

    // Buy was pressed in this showing.
    bool isBought_ = false;
};

// The three popups that differ only by their pack.
#define PACK_SHOP_FIRST_POPUPS(X)                           \
    X(OfferLengendPack, "com.velmor.newlegendary")          \
    X(RareElementalPopup, "com.velmor.elementalrare")       \
    X(LegendElementalPopup, "com.velmor.elemental")

#define PACK_SHOP_FIRST_POPUP_CLASS(Name, Pack)                                              \
    class Name final : public PackShopFirstPopup {                                          \
    public:                                                                                  \
        struct Data {};                                                                      \
        /* The record of the last showing with parameters, kept across the view's lives. */ \
        static inline std::optional<Data> data;                                              \
        Name() { productId = Pack; }                                                         \
                                                                                             \
    protected:                                                                               \
        void TakeParameters(const GFramework::GUI::GUIParams& p) override { TakeRecord(data, p); } \
    };
PACK_SHOP_FIRST_POPUPS(PACK_SHOP_FIRST_POPUP_CLASS)
#undef PACK_SHOP_FIRST_POPUP_CLASS
