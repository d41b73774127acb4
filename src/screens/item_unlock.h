#pragma once
// The one rule set for owning and unlocking a fish, blade or trail: which lock
// state the item shows, what it costs, and what buying it with coins or diamonds,
// earning it with rewarded videos or selecting it does to the saved document. The
// shop cells, the home screen's can-unlock card and the reached-item offer all ask
// it, so an item looks and costs the same everywhere; they draw, it decides.
#include "data/content_enums.h"
#include "engine/core/event.h"
#include "screens/item_lock_state.h"

#include <optional>
#include <string>

struct ShopItem;

// What an unlock action came to.
enum class ItemUnlockResult : int {
    Unlocked,     // owned and selected now
    Counted,      // one more video recorded; still locked
    TooPoor,      // too few coins or diamonds: the pack popup was opened, nothing charged
    VideoFailed,  // no video: the warning was shown, nothing recorded
    NotOffered,   // the item is not in a state that sells it this way (or already owned)
};

class ItemUnlock {
public:
    // Fish, Blade or Trail, and the item's id.
    ItemUnlock(ShopItemType type, std::string id);

    ShopItemType Type() const { return type_; }
    const std::string& Id() const { return id_; }
    // The item's shop record, or null when the content has none.
    const ShopItem* Record() const;

    // The state to draw; none when the record is missing or its kind is unknown
    // (for a fish the latter logs "Undefine Type {0}").
    std::optional<ItemUnlockStatus> CheckUnlockStatus() const;
    // Entries of the id in its kind's unlocked list.
    int CountValue() const;
    // Required videos: 1 for a road item, else the record's ValueRequireUnlock.
    int RequiredVideos() const;
    bool IsEnoughValue() const;

    // The paying-player prices, as the reached-item offer asks them too: a road
    // item's (by kind and rate) and a video item's (ValueRequireUnlock x 2000 coins,
    // or x 50 diamonds for a legend; "orca" 100 diamonds). Both draw the coin or
    // diamond state; none when a fish or blade's rate is out of range.
    std::optional<ItemUnlockStatus> SetLockItemProgressionForPayUser() const;
    std::optional<ItemUnlockStatus> SetLockItemAdsForPayUser() const;
    static std::optional<ItemUnlockStatus> RoadPriceForPayUser(ShopItemType type, ItemRate rate);

    // The unlock actions of the coin, diamond and video states. Each plays
    // "BtnPress", re-decides the state first (a stale or double tap buys nothing),
    // and on success records the unlock in full, saves, sets the saved selection,
    // logs and announces the balance, then selects.
    ItemUnlockResult OnClickCoinUnlock() const;
    ItemUnlockResult OnClickDiamondUnlock() const;
    // Asks for a rewarded video ("Unlock_Fish", "Unlock_Blade", "Unlock_Trail");
    // `done` hears the result once the video ends (never, when the player closes it
    // early). A second request while one is pending for the same item is refused.
    using VideoDone = engine::Callback<ItemUnlockResult>;
    void OnClickWatchVideo(VideoDone done) const;
    ItemUnlockResult OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt) const;

    // Selects the item: the home screen's current choice and the saved selection of
    // its kind (not saved by itself), announces RequestUpdateShopItem and, for a
    // fish, refreshes the online player information. The shop's own preview is the
    // cell's to refresh.
    void OnClickSelected() const;

    // The analytics kind word: "fish", "blade" or "trail".
    const char* KindWord() const;

private:
    ShopItemType type_;
    std::string id_;
};
