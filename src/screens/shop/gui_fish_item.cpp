/*
 * Adds the fish-specific drawing to the shared shop cell: the record comes in through Init, while
 * pictures and text keys are looked up from the inherited Id. The lock overrides let the base draw
 * first and then adjust the fragment icon or the price display. The tooltip starts closed on each
 * name draw and is opened by a click on a locked fish or by its own button.
 */
#include "screens/shop/gui_fish_item.h"

#include "data/fish_assets_config.h"
#include "data/game_config_manager.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace {

std::string Lower(std::string s) {
    // Taking the character as unsigned char matters, because tolower is undefined for negative
    // values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void GUI_FishItem::Bind(engine::Binder& bind) {
    BindCommon(bind);
    bind.Field("FishFullImg", FullImg).Field("FishName", NameLabel).Field("imgSelected", SelectedMark);
    bind.Optional("TxtFishUnlockAdCount", UnlockAdCount);
    bind.Optional("DescriptionTxt", DescriptionTxt).Optional("DescriptionTxtTooltip", DescriptionTxtTooltip);
    bind.Optional("Tooltip", Tooltip).Optional("ButtonTooltip", ButtonTooltip).Optional("fishGo", fishGo);
    bind.Optional("IconFishFragment", IconFishFragment).Optional("DiscountDiamondInclude", DiscountDiamondInclude);
    bind.Optional("DiamondUnlockOriginText", DiamondUnlockOriginText);
    bind.Optional("DiamondUnlockDiscountText", DiamondUnlockDiscountText);
    bind.Action("OnClickTooltip", &GUI_FishItem::OnClickTooltip);
}

void GUI_FishItem::Init(const std::string& id, const FishShopItem* record, int index, std::function<void(int)> onSelect) {
    // Set before the base Init, so that Record already answers with this fish if the base asks for
    // it.
    mFishData = record;
    ShopItemCell::Init(id, index, std::move(onSelect));
}

void GUI_FishItem::DrawPicture() {
    if (!FullImg) return;
    FullImg->SetEnabled(true);
    auto& t = FullImg->GetObject().transform;
    t.localScale = {1, 1, 1};
    t.localPosition = {2.6f, 35, 0};
    FullImg->preserveAspect = true;
    auto config = GameConfigManager::instance();
    const FishAsset* asset = config ? config->FishAssetsConfig->FindFishAssetById(Id) : nullptr;
    // An Id without an asset leaves the previous sprite showing.
    if (asset) FullImg->SetSprite(asset->Img);
    // An object named after this fish's Id is left as it is; one with another name is hidden.
    if (fishGo && fishGo->name != Id) SetShown(fishGo, false);
}

void GUI_FishItem::DrawName() {
    // The string keys use the Id in lower case: an Id of Fish_A gives ID_FISH_NAME_fish_a and
    // ID_FISH_DESC_fish_a.
    std::string key = Lower(Id);
    if (NameLabel) NameLabel->SetKey("ID_FISH_NAME_" + key);
    if (DescriptionTxt) DescriptionTxt->SetKey("ID_FISH_DESC_" + key);
    if (DescriptionTxtTooltip) DescriptionTxtTooltip->SetKey("ID_FISH_DESC_" + key);
    // Closes a tooltip left open from before the redraw.
    SetShown(Tooltip, false);
}

void GUI_FishItem::OnStateDrawn(ItemLockState state) { SetShown(ButtonTooltip, state != ItemLockState::Owned); }

void GUI_FishItem::SetFragmentLock() {
    ShopItemCell::SetFragmentLock();
    auto config = GameConfigManager::instance();
    // The condition covers both the icon and the config, so the lookup runs only when both exist;
    // otherwise asset is null and the icon is untouched.
    if (const FishAsset* asset = IconFishFragment && config ? config->FishAssetsConfig->FindFishAssetById(Id) : nullptr)
        IconFishFragment->SetSprite(asset->Icon);
}

// A struckPrice of zero or less means no discount. Price 80 with struckPrice 100 shows the
// discount block with 80 and 100 and hides the plain amount; price 100 with struckPrice 0 does the
// reverse and leaves the two discount labels unwritten.
void GUI_FishItem::SetDimondLock(int price, int struckPrice) {
    ShopItemCell::SetDimondLock(price, struckPrice);
    // A cut price shows beside the struck-through old one; every other fish shows
    // its plain price, also after the cell showed a cut-price fish before.
    const bool discount = struckPrice > 0;
    SetShown(DiscountDiamondInclude, discount);
    if (DiamondAmountUnlockText) SetShown(engine::Ref<engine::Object>(&DiamondAmountUnlockText->GetObject()), !discount);
    if (!discount) return;
    if (DiamondUnlockDiscountText) DiamondUnlockDiscountText->SetText(fmt::format("{0}", price));
    if (DiamondUnlockOriginText) DiamondUnlockOriginText->SetText(fmt::format("{0}", struckPrice));
}

void GUI_FishItem::OnClickOnLockItem() {
    // Opens the tooltip outright instead of toggling it, so repeated clicks on a locked fish keep
    // it open.
    SetShown(Tooltip, true);
    ShopItemCell::OnClickOnLockItem();
}

void GUI_FishItem::OnClickTooltip() {
    PlayBtnPress();
    if (Tooltip) SetShown(Tooltip, !Tooltip->ActiveSelf());
}
