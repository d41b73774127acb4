#pragma once
// What every pack popup shares: the pack drawn as a shop offer (its name, what it
// holds as pictures, its coins, the full price struck through with the discount
// badge when it is a discount), the price labels, and the cover step: opened over
// the reached-item offer or the mini game's offer to play, a popup hides that
// offer and keeps what brings it back (ActionClose) and what closes it for good
// (ActionOpenIAPShop). Each popup is its own class below this one, with its own
// buy order (offers/packs/).
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Button;
class Label;
class Object;
}  // namespace engine

class PackOfferPopup : public GFramework::GUI::GUIBase {
public:
    // The pack's look, each optional in a view file.
    engine::Ref<engine::Label> Title, CoinText, OldPriceText, BadgeText;
    engine::Ref<engine::Object> Items, CoinGo, OldPriceGo, Badge;
    // Set by the cover step: show the covered offer again; close it for good.
    engine::Callback<> ActionClose, ActionOpenIAPShop;

    // Binds the look's elements; each popup's Bind calls it.
    void BindLook(engine::Binder& bind);

    // The string key of a pack's name: "ID_GUI_PACK_" and its short name in capitals.
    static std::string TitleKey(const std::string& packId);
    // The part of a pack id after its last ".".
    static std::string ShortName(const std::string& packId);
    // The discount of `packId` against `fullPackId` in whole per cent, from the
    // price table (0 when either price is missing or it is no cheaper).
    static int DiscountPercent(const std::string& packId, const std::string& fullPackId);
    // Clears both cover callbacks.
    void ResetAction();
    // Shown or on its way in: a close or a Buy pressed now counts, one pressed
    // while it hides does not.
    bool IsOpen() const;

protected:
    // Draws the pack: its things, its coins, and when `fullPackId` is given the
    // struck-through full price and the badge.
    void ShowPack(const std::string& packId, const std::string& fullPackId = {});
    // Puts the purchase layer's price of `packId` on `label`; an empty price or an
    // unbound label keeps the authored text.
    static void PutPrice(const engine::Ref<engine::Label>& label, const std::string& packId);
    // The cover step; the revive-charm popup covers the reached-item offer only.
    void CoverOffer(bool miniGameOfferToo = true);
    // Each runs its callback once, when set, and clears it.
    void RunActionClose();
    void RunActionOpenIAPShop();

    static void ShowSpinner();
    static void HideSpinner();
    // The shop on its packs tab; the shop reveals the pack the message names.
    static void OpenShopPacks();
    static void AnnounceUnlock(const std::string& packId);
    static void ButtonSound();

private:
    void AddItem(const std::string& sprite, const std::string& nameKey, const std::string& cellTemplate);
};

// The opening rule of every pack popup: with parameters, the record is the first
// one when it is of the view's own type and none otherwise; without, it stays.
template <class D> void TakeRecord(std::optional<D>& data, const GFramework::GUI::GUIParams& parameters) {
    if (parameters.empty()) return;
    const D* given = GFramework::GUI::FirstParam<D>(parameters);
    data = given ? std::optional<D>(*given) : std::nullopt;
}
