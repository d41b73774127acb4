#pragma once
// The pack popups that keep the player on the popup while the purchase runs: Buy
// shows the spinner over the popup, and only a purchase that went through opens
// the shop on its packs tab, where the announced pack lets the shop reveal what
// came; the popup then closes a tenth of a second later. A purchase that did not
// go through leaves the popup open with Buy usable. The mighty-marine, yin-yang,
// snow-miracle, arms-of-god and deep-beast packs are this popup with another pack
// (the deep beast covers the offer beneath only once its show animation is over);
// the revive-charm popup is a reduced copy.
#include "engine/core/event.h"
#include "framework/gui/gui_name.h"
#include "offers/pack_offer_popup.h"

#include <optional>
#include <string>

class PackInPlacePopup : public PackOfferPopup {
public:
    struct Data {
        engine::Callback<> onSuccess;
        engine::Callback<> OnFail;
    };
    engine::Ref<engine::Label> pricePackText;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override { GUIBase::Hide(parameters); }
    void OnEndShowing() override;
    void OnBackKeyAndroid() override { OnClickClose(); }

    void GetPrice();
    virtual void OnClickClose();
    virtual void OnClickPopupShopIAP();
    void OnclickBuy();
    void OnSuccessPurchase(const std::string& id);
    void OnFailPurchase(const std::string& id, const std::string& reason);

    // The pack the popup sells.
    virtual const char* Pack() const = 0;
    // A purchase of this popup is under way.
    bool IsBuying() const { return isBuying_; }

protected:
    // The close steps, without the button's sound (the close after a purchase).
    virtual void Close();
    virtual int ViewId() const = 0;
    virtual std::optional<Data>& Record() = 0;
    // Where the cover step runs: at the showing, or at the end of its animation.
    virtual bool CoversAtEndOfShow() const { return false; }
    virtual bool CoversMiniGameOffer() const { return true; }

    bool isBuying_ = false;
};

//  X(class, view id name, pack id, covers at the end of the show)
#define PACK_IN_PLACE_POPUPS(X)                                                             \
    X(MightyMarinePopup, GUI_MightyMarinePopupHandler, "com.velmor.mightymarine", false)     \
    X(YinYangPopup, GUI_YinYangPopupHandler, "com.velmor.yinyangofthesea", false)           \
    X(SnowMiraclePopup, GUI_SnowMiraclePopupHandler, "com.velmor.snowmiracle", false)       \
    X(ArmsOfGodPopup, GUI_ArmsOfGodPopupHandler, "com.velmor.armsofgod", false)             \
    X(DeepBeastPopup, GUI_DeepBeastPopupHandler, "com.velmor.deepbeast", true)

#define PACK_IN_PLACE_POPUP_CLASS(Name, View, PackId, AtEnd)                                          \
    class Name final : public PackInPlacePopup {                                                      \
    public:                                                                                           \
        using Data = PackInPlacePopup::Data;                                                          \
        std::optional<Data> data;                                                                     \
        const char* Pack() const override { return PackId; }                                         \
                                                                                                      \
    protected:                                                                                        \
        int ViewId() const override { return GFramework::GUI::GUIName::View; }                        \
        std::optional<Data>& Record() override { return data; }                                       \
        bool CoversAtEndOfShow() const override { return AtEnd; }                                     \
    };
PACK_IN_PLACE_POPUPS(PACK_IN_PLACE_POPUP_CLASS)
#undef PACK_IN_PLACE_POPUP_CLASS

// The revive charm: one revive in every match. It covers only the reached-item
// offer, its close leaves the road's popup flag alone, and it has no way to the
// shop without buying.
class ReviveCharmPopup final : public PackInPlacePopup {
public:
    using Data = PackInPlacePopup::Data;
    std::optional<Data> data;
    const char* Pack() const override { return "com.velmor.revivecharm"; }
    void OnClickPopupShopIAP() override {}

protected:
    void Close() override;
    int ViewId() const override { return GFramework::GUI::GUIName::GUI_ReviveCharmPopupHandler; }
    std::optional<Data>& Record() override { return data; }
    bool CoversMiniGameOffer() const override { return false; }
};
