/*
 * Draws an item's lock state and turns taps into calls to the unlock rules. Init stores the
 * binding and runs ReloadObject, which draws the picture, name and video parts, lets
 * CheckUnlockStatus ask the rules and DrawState pick one state setter, and ends with the rarity
 * frame. The buy and video handlers ask the rules, report an unlock to OnSelect and the shop's
 * preview, then draw again. While the cell is enabled, a bus message repeats the state step alone.
 * The last answer stays in status_, where the pack button finds its package.
 */
#include "screens/shop/shop_item_cell.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/xml/binder.h"
#include "framework/bus/message_bus.h"
#include "screens/shop/shop_screen.h"
#include "services/remote_values.h"

#include <fmt/format.h>

// Accepts an unbound element, so callers need no check for optional ones, and skips SetActive when
// the element's own flag already matches.
void ShopItemCell::SetShown(const engine::Ref<engine::Object>& element, bool shown) {
    if (element && element->ActiveSelf() != shown) element->SetActive(shown);
}

void ShopItemCell::BindCommon(engine::Binder& bind) {
    bind.Field("UnlockByStates", UnlockByStates).Field("btnSelect", btnSelect);
    bind.Optional("progressLocked", progressLocked).Optional("specialEffectGo", specialEffectGo);
    bind.Optional("bgDefault", bgDefault).Optional("bgRare", bgRare).Optional("bgIap", bgIap);
    bind.Optional("TagRare", TagRare).Optional("TagLegend", TagLegend);
    bind.Optional("NumberFishFragment", NumberFishFragment).Optional("TxtFishFragment", TxtFishFragment);
    bind.Optional("CoinAmountUnlock", CoinAmountUnlock).Optional("DiamondAmountUnlockText", DiamondAmountUnlockText);
    bind.Optional("BtnUnlockNormal", BtnUnlockNormal).Optional("BtnUnlockMulti", BtnUnlockMulti);
    bind.Action("OnClickSelected", &ShopItemCell::OnClickSelected);
    bind.Action("OnClickCoinUnlock", &ShopItemCell::OnClickCoinUnlock);
    bind.Action("OnClickDiamondUnlock", &ShopItemCell::OnClickDiamondUnlock);
    bind.Action("OnClickWatchVideo", &ShopItemCell::OnClickWatchVideo);
    bind.Action("OnClickOnLockItem", &ShopItemCell::OnClickOnLockItem);
    bind.Action("OnClickIAPLock", &ShopItemCell::OnClickIAPLock);
}

// The rate sits in each kind's own record type, so the casts are valid only while Kind() and
// Record() of a subclass agree; a mismatch would be undefined behaviour. No record counts as
// Normal.
ItemRate ShopItemCell::Rate() const {
    const ShopItem* r = Record();
    if (!r) return ItemRate::Normal;
    switch (Kind()) {
    case ShopItemType::Fish: return static_cast<const FishShopItem*>(r)->Rate;
    case ShopItemType::Blade: return static_cast<const BladeShopItem*>(r)->Rate;
    default: return static_cast<const TrailShopItem*>(r)->Rate;
    }
}

void ShopItemCell::Init(const std::string& id, int index, std::function<void(int)> onSelect) {
    Id = id;
    Index = index;
    OnSelect = std::move(onSelect);
    // Rules() is built from Kind() and Id, so Id must be set by now; the count must in turn be
    // known before ReloadObject prints it.
    _valueReuireUnlock = Rules().RequiredVideos();
    CoinValueForPayUser = DiamondValueForPayUser = 0;
    ReloadObject();
}

void ShopItemCell::ReloadObject() {
    DrawPicture();
    DrawName();
    // The remote flag shows one of the two video buttons and hides the other.
    bool multi = RemoteValues::Get().AB_MultibleVideoUnlockAD;
    SetShown(BtnUnlockNormal, !multi);
    SetShown(BtnUnlockMulti, multi);
    DrawVideoCount();
    CheckUnlockStatus();
    DrawRarity(Rate());
}

void ShopItemCell::DrawVideoCount() {
    // Only the argument is replaced, so the label keeps its own wording: with 1 counted of 3
    // required it becomes "1/3".
    if (UnlockAdCount) UnlockAdCount->SetArguments({fmt::format("{}/{}", CountValue(), _valueReuireUnlock)});
}

// Normal shows a background without a tag; Rare and Legend each show a background and a tag, with
// Legend using bgIap.
void ShopItemCell::DrawRarity(ItemRate rate) {
    SetShown(bgDefault, rate == ItemRate::Normal);
    SetShown(bgRare, rate == ItemRate::Rare);
    SetShown(TagRare, rate == ItemRate::Rare);
    SetShown(bgIap, rate == ItemRate::Legend);
    SetShown(TagLegend, rate == ItemRate::Legend);
}

int ShopItemCell::CountValue() const { return Rules().CountValue(); }
bool ShopItemCell::IsEnoughValue() const { return CountValue() >= _valueReuireUnlock; }

void ShopItemCell::CheckUnlockStatus() {
    // Asked afresh on each call; without a record the status is emptied and no state is drawn.
    status_ = Record() ? Rules().CheckUnlockStatus() : std::nullopt;
    if (!status_) return;
    DrawState(*status_);
    // Comes after the state display because it shades the picture as owned, undoing the grey a
    // locked state has just applied.
    if (IsAlwayShowSpeicalEffect) ShowSpeicalEffect();
}

void ShopItemCell::ShowStateDisplay(ItemLockState state) {
    // Done before the check below, so the picture is shaded even in a template without state
    // displays.
    Shade(state == ItemLockState::Owned);
    if (!UnlockByStates) return;
    auto& children = UnlockByStates->Children();
    // The enum's number is used as the child index, so the template's children must stand in the
    // same order as ItemLockState.
    const int shown = static_cast<int>(state);
    for (int i = 0; i < static_cast<int>(children.size()); ++i)
        if (children[i]->ActiveSelf() != (i == shown)) children[i]->SetActive(i == shown);
}

void ShopItemCell::Shade(bool owned) {
    // The same value goes to red, green and blue, so a locked picture darkens to 0.57 without
    // shifting hue or turning transparent.
    float v = owned ? 1.0f : LockedShade;
    if (FullImg) FullImg->color = {v, v, v, 1};
}

void ShopItemCell::FillFragment() {
    // A requirement of 0 would divide by zero, so the slider is then left alone. The cast comes
    // before the division: 3 of 10 fills 0.3, where whole numbers would give 0.
    if (NumberFishFragment && FishFragmentRequire > 0)
        NumberFishFragment->SetValueWithoutNotify(static_cast<float>(FishFragmentCollected) / FishFragmentRequire);
    if (TxtFishFragment) TxtFishFragment->SetText(fmt::format("{0} / {1}", FishFragmentCollected, FishFragmentRequire));
}

void ShopItemCell::SetSelectable(bool isChosen) {
    ShowStateDisplay(ItemLockState::Owned);
    // The chosen item stays in the owned state with its mark shown, but its button is off so it
    // cannot be selected again.
    if (btnSelect) btnSelect->interactable = !isChosen;
    SetShown(SelectedMark, isChosen);
    // The hook runs last in each state setter, so a subclass acts on a finished display.
    OnStateDrawn(ItemLockState::Owned);
}

void ShopItemCell::SetVideoAdsLock() {
    ShowStateDisplay(ItemLockState::Video);
    OnStateDrawn(ItemLockState::Video);
}

void ShopItemCell::SetFragmentLock() {
    ShowStateDisplay(ItemLockState::Fragment);
    SetShown(progressLocked, true);
    FillFragment();
    OnStateDrawn(ItemLockState::Fragment);
}

void ShopItemCell::SetIAPLock() {
    ShowStateDisplay(ItemLockState::Pack);
    // Blades and trails show the fragment slider on their pack display too.
    if (Kind() != ShopItemType::Fish) FillFragment();
    OnStateDrawn(ItemLockState::Pack);
}

void ShopItemCell::SetCoinLock(int price) {
    ShowStateDisplay(ItemLockState::Coin);
    if (CoinAmountUnlock) CoinAmountUnlock->SetText(fmt::format("{0}", price));
    OnStateDrawn(ItemLockState::Coin);
}

// Differs from SetCoinLock only in remembering the price; for a plain coin price
// CoinValueForPayUser stays at the 0 that DrawState set.
void ShopItemCell::SetCoinPayUserLock(int price) {
    CoinValueForPayUser = price;
    SetCoinLock(price);
}

void ShopItemCell::SetLock() {
    ShowStateDisplay(ItemLockState::Event);
    OnStateDrawn(ItemLockState::Event);
}

// The second argument is ignored here; a cell that shows a cut price overrides this method.
void ShopItemCell::SetDimondLock(int price, int) {
    DiamondValueForPayUser = price;
    ShowStateDisplay(ItemLockState::Diamond);
    if (DiamondAmountUnlockText) DiamondAmountUnlockText->SetText(fmt::format("{0}", price));
    OnStateDrawn(ItemLockState::Diamond);
}

// Any state other than Coin is drawn as a diamond price; the original price is passed on only with
// a discount, otherwise 0.
void ShopItemCell::DrawPayUserPrice(const ItemUnlockStatus& s) {
    if (s.state == ItemLockState::Coin) SetCoinPayUserLock(s.coinPrice);
    else SetDimondLock(s.diamondPrice, s.discount ? s.discountOriginalPrice : 0);
}

bool ShopItemCell::SetLockItemProgressionForPayUser() {
    // The rules are asked for the price here, so this also works without a status drawn earlier;
    // no answer draws nothing.
    auto s = Rules().SetLockItemProgressionForPayUser();
    if (s) DrawPayUserPrice(*s);
    return s.has_value();
}

bool ShopItemCell::SetLockItemAdsForPayUser() {
    auto s = Rules().SetLockItemAdsForPayUser();
    if (s) DrawPayUserPrice(*s);
    return s.has_value();
}

void ShopItemCell::DrawState(const ItemUnlockStatus& s) {
    // A price from an earlier binding or state never lingers.
    CoinValueForPayUser = DiamondValueForPayUser = 0;
    // Tested before the state, because the price display replaces the one the state would choose;
    // the kind decides which rule supplies the price.
    if (s.payUserPrice) {
        // A paying player is offered a price where others watch videos.
        if (s.kind == ItemUnlockKind::Progression) SetLockItemProgressionForPayUser();
        else SetLockItemAdsForPayUser();
        return;
    }
    switch (s.state) {
    case ItemLockState::Owned: SetSelectable(s.selected); break;
    case ItemLockState::Video: SetVideoAdsLock(); break;
    case ItemLockState::Fragment: SetFragmentLock(); break;
    case ItemLockState::Pack: SetIAPLock(); break;
    case ItemLockState::Coin: SetCoinLock(s.coinPrice); break;
    case ItemLockState::Event: SetLock(); break;
    case ItemLockState::Diamond: SetDimondLock(s.diamondPrice, s.discount ? s.discountOriginalPrice : 0); break;
    }
}

void ShopItemCell::ShowSpeicalEffect() {
    SetShown(specialEffectGo, true);
    Shade(true);
}

void ShopItemCell::PlayBtnPress() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
}

void ShopItemCell::OnClickSelected() {
    PlayBtnPress();
    // The rules handle the selection before the callback and the preview hear of it.
    Rules().OnClickSelected();
    if (OnSelect) OnSelect(Index);
    PreviewInShop();
}

void ShopItemCell::OnClickCoinUnlock() {
    if (Rules().OnClickCoinUnlock() == ItemUnlockResult::Unlocked) {
        if (OnSelect) OnSelect(Index);
        PreviewInShop();
    }
    // Runs whatever the result, so a refused purchase also brings the display in line with the
    // rules.
    CheckUnlockStatus();
}

void ShopItemCell::OnClickDiamondUnlock() {
    if (Rules().OnClickDiamondUnlock() == ItemUnlockResult::Unlocked) {
        if (OnSelect) OnSelect(Index);
        PreviewInShop();
    }
    CheckUnlockStatus();
}

void ShopItemCell::OnClickWatchVideo() {
    // The cell may be re-bound to another item before the video ends; the
    // result belongs to the item it was asked for.
    std::string askedFor = Id;
    Rules().OnClickWatchVideo(this, [this, askedFor](ItemUnlockResult r) {
        if (Id == askedFor) OnFinishWatchedVideo(r);
    });
}

void ShopItemCell::OnFinishWatchedVideo(ItemUnlockResult result) {
    if (result == ItemUnlockResult::Unlocked) {
        if (OnSelect) OnSelect(Index);
        PreviewInShop();
    }
    // The whole cell is drawn again, not just its state, because the video count label may need a
    // new value even when nothing was unlocked.
    if (result != ItemUnlockResult::NotOffered) ReloadObject();
}

void ShopItemCell::PreviewInShop() {
    if (ShopScreen* shop = ShopScreen::Shown()) shop->OnItemChosen(Kind(), Id);
}

// Previews a locked item without selecting it: neither the rules nor OnSelect are called. With the
// shop not showing, nothing happens.
void ShopItemCell::OnClickOnLockItem() {
    if (ShopScreen* shop = ShopScreen::Shown()) shop->OnItemChosen(Kind(), Id);
}

void ShopItemCell::OnClickIAPLock() {
    PlayBtnPress();
    const ShopItem* record = Record();
    if (!record) return;
    // Sent before the package is opened; ShopScreen listens for this message between its Show and
    // Hide.
    MessageBus::Annouce(Message(MessageBusType::OnClickIAPLock, *record));
    // The package comes from the status drawn last and is empty when there is none.
    std::string pack = status_ ? status_->packageId : std::string();
    if (ShopScreen* shop = ShopScreen::Shown()) shop->ShowPackageByProductID(pack);
}

void ShopItemCell::UpdateShopToggle(const Message&) { CheckUnlockStatus(); }

// Listening lasts only while the cell is enabled, so a disabled cell misses updates until it is
// drawn again.
void ShopItemCell::OnEnabled() {
    if (auto bus = MessageBus::instance())
        shopItemSubscription_ = bus->Subscribe(MessageBusType::RequestUpdateShopItem, this, &ShopItemCell::UpdateShopToggle);
}

void ShopItemCell::OnDisabled() {
    if (auto bus = MessageBus::instance(); bus && shopItemSubscription_)
        bus->Unsubscribe(MessageBusType::RequestUpdateShopItem, shopItemSubscription_);
    // Zero means not subscribed; it is reset even when the bus is already gone.
    shopItemSubscription_ = 0;
}
