#pragma once
// A pack offer popup: the pack's name, what it holds (fish, blades, trails as
// pictures, and its coins), its price, Buy and Close. One class serves every pack
// popup; each view keeps its own id and handler, and the pack it sells follows
// from that id. Buy goes through the purchase layer once at a time: a second tap
// while a purchase runs does nothing, and a declined purchase leaves the popup as
// it was. A popup that came through the popup queue closes through it.
#include "engine/core/ref.h"
#include "framework/gui/gui_base.h"

#include <functional>
#include <string>

namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class PackOfferPopup : public GFramework::GUI::GUIBase {
public:
    engine::Ref<engine::Label> Title, Subtitle, PriceText, CoinText, OldPriceText;
    engine::Ref<engine::Object> Items, CoinGo, BuyButton, OldPriceGo;
    // A purchase of this popup is under way.
    bool isBuying = false;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBackKeyAndroid() override;

    virtual void OnBuyClicked();
    void OnCloseClicked();

    // The view id this popup is shown under (-1 before the manager knows it).
    int ViewId() const;
    // The product it sells now.
    virtual std::string PackId() const;
    // The product whose full price is shown struck through, when the pack is a discount.
    virtual std::string OriginalPackId() const { return {}; }
    // The string key of the pack's name: "ID_GUI_PACK_" and the pack's short name.
    static std::string TitleKey(const std::string& packId);

protected:
    void Fill();
    // Asks the purchase layer for the pack, once at a time, under the spinner;
    // the success and failure steps run after it answers.
    void Purchase(std::function<void(const std::string&)> onSuccess);
    virtual void Close();
    virtual void OnPurchased(const std::string& packId);

private:
    void AddItem(const std::string& sprite, const std::string& nameKey);
};
