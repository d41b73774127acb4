#pragma once
// What the fish, blade and trail cells of the shop share: the binding to one
// item, the seven lock-state displays, the rarity frames, the price and video
// labels, and the buttons that select, buy, watch a video or point to the pack.
// The unlock rules decide; the cell draws what they decide. A cell may be bound
// to another item at any time (the shop's grids recycle it), so it keeps nothing
// from an earlier binding.
#include "data/content_enums.h"
#include "data/shop_item.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/recycling_grid_item.h"
#include "screens/item_lock_state.h"
#include "screens/item_unlock.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class Message;

namespace engine {
class Binder;
class Button;
class Image;
class Label;
class Object;
class Slider;
}  // namespace engine

class ShopItemCell : public engine::RecyclingGridItem {
public:
    static constexpr int StateCount = 7;
    // The picture's colour while locked, and owned.
    static constexpr float LockedShade = 0.57f;

    // Binding.
    int Index = 0;
    std::string Id;
    std::function<void(int)> OnSelect;
    int _valueReuireUnlock = 0;
    int CoinValueForPayUser = 0;
    int DiamondValueForPayUser = 0;

    // Elements every kind has (subclasses bind them under their own names).
    engine::Ref<engine::Object> UnlockByStates;  // its children, in state order
    engine::Ref<engine::Image> FullImg;
    engine::Ref<engine::Label> NameLabel;
    engine::Ref<engine::Button> btnSelect;
    engine::Ref<engine::Object> SelectedMark;
    engine::Ref<engine::Object> progressLocked, specialEffectGo;
    engine::Ref<engine::Object> bgDefault, bgRare, bgIap, TagRare, TagLegend;
    engine::Ref<engine::Slider> NumberFishFragment;
    engine::Ref<engine::Label> TxtFishFragment;
    engine::Ref<engine::Label> CoinAmountUnlock, DiamondAmountUnlockText;
    engine::Ref<engine::Object> BtnUnlockNormal, BtnUnlockMulti;
    engine::Ref<engine::Label> UnlockAdCount;
    int FishFragmentRequire = 1;
    int FishFragmentCollected = 0;
    bool IsAlwayShowSpeicalEffect = false;

    virtual ShopItemType Kind() const = 0;
    // The item's shop record, or null when the content has none.
    virtual const ShopItem* Record() const = 0;

    // Binds the cell to an item and draws it.
    void Init(const std::string& id, int index, std::function<void(int)> onSelect);
    // Draws the whole cell, then its lock state.
    virtual void ReloadObject();
    void CheckUnlockStatus();
    // The state drawn last (none before the first draw or without a record).
    const std::optional<ItemUnlockStatus>& Status() const { return status_; }
    int CountValue() const;
    bool IsEnoughValue() const;
    void ShowSpeicalEffect();
    void CheckWaitingItemUnlock() {}

    // The seven state displays, one setter each (the coin state has two: the
    // record's price and a paying player's). Each shows its display, hides the
    // others and shades the picture.
    virtual void SetSelectable(bool isChosen);
    virtual void SetVideoAdsLock();
    virtual void SetFragmentLock();
    virtual void SetIAPLock();
    void SetCoinLock(int price);
    void SetCoinPayUserLock(int price);
    virtual void SetLock();
    // `struckPrice` above 0 shows the cut-price display (the fish cell's).
    virtual void SetDimondLock(int price, int struckPrice);
    // A paying player's price of a passed road item or of a video item, drawn as
    // the coin or diamond state; false when the rules give no price.
    bool SetLockItemProgressionForPayUser();
    bool SetLockItemAdsForPayUser();

    // Buttons.
    void PlayBtnPress();
    void OnClickSelected();
    void OnClickCoinUnlock();
    void OnClickDiamondUnlock();
    void OnClickWatchVideo();
    void OnFinishWatchedVideo(ItemUnlockResult result);
    virtual void OnClickOnLockItem();
    void OnClickIAPLock();
    void UpdateShopToggle(const Message& message);

    void OnEnabled() override;
    void OnDisabled() override;
    bool WantsUpdate() const override { return false; }

protected:
    void BindCommon(engine::Binder& bind);
    ItemUnlock Rules() const { return ItemUnlock(Kind(), Id); }
    ItemRate Rate() const;
    // Drawing steps of a kind: the picture, the name and any extras.
    virtual void DrawPicture() = 0;
    virtual void DrawName() = 0;
    virtual void DrawRarity(ItemRate rate);
    // Called after every state display is drawn (the fish's tooltip button).
    virtual void OnStateDrawn(ItemLockState state) {}
    // Tells the shop, when it is shown, that this item is now the one previewed.
    virtual void PreviewInShop();
    void DrawState(const ItemUnlockStatus& status);
    void DrawPayUserPrice(const ItemUnlockStatus& status);
    void ShowStateDisplay(ItemLockState state);
    // The fragment slider and its "{0} / {1}" text, from the template's values.
    void FillFragment();
    void Shade(bool owned);
    void DrawVideoCount();
    static void SetShown(const engine::Ref<engine::Object>& element, bool shown);

    std::optional<ItemUnlockStatus> status_;

private:
    engine::CallbackId shopItemSubscription_ = 0;
};
