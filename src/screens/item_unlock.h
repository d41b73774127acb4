#pragma once
// The one rule set for owning and unlocking a fish, blade or trail: which lock
// state the item shows, what it costs, and what buying it with coins or diamonds,
// earning it with rewarded videos or selecting it does to the saved document. The
// shop cells, the home screen's can-unlock card and the reached-item offer all ask
// it, so an item looks and costs the same everywhere; they draw, it decides.
#include "data/content_enums.h"
#include "screens/item_lock_state.h"

#include <functional>
#include <optional>
#include <string>

struct ShopItem;
namespace engine {
class Tracked;
}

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
    // or x 50 diamonds for a legend; "orca" 100 diamonds). Each gives the coin or
    // diamond state; none without a record, or when the rate is out of range.
    std::optional<ItemUnlockStatus> SetLockItemProgressionForPayUser() const;
    std::optional<ItemUnlockStatus> SetLockItemAdsForPayUser() const;
    // The road price alone, by kind and rate (fish and blades: none for a bad rate).
    static std::optional<ItemUnlockStatus> RoadPriceForPayUser(ShopItemType type, ItemRate rate);

    // The unlock actions of the coin, diamond and video states. Each plays
    // "BtnPress", re-decides the state first (a stale or double tap buys nothing),
    // and on success records the unlock in full, saves, sets the saved selection,
    // logs and announces the balance, then selects.
    ItemUnlockResult OnClickCoinUnlock() const;
    ItemUnlockResult OnClickDiamondUnlock() const;
    // Asks for a rewarded video ("Unlock_Fish", "Unlock_Blade", "Unlock_Trail") when
    // the item shows the video state. The reward is recorded even if the asker is
    // gone by then; `done` hears the result while `owner` lives, never when the
    // player closes the video early. A request while the ad spinner is up, or a
    // second one in the same frame, is refused (NotOffered, at once).
    void OnClickWatchVideo(const engine::Tracked* owner, std::function<void(ItemUnlockResult)> done) const;
    ItemUnlockResult OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt) const;

    // Selects the item: the home screen's current choice and the saved selection of
    // its kind (not saved by itself), then announces RequestUpdateShopItem. The
    // shop's own preview and the host's callback are the cell's to run.
    void OnClickSelected() const;

    // The analytics kind word: "fish", "blade" or "trail".
    const char* KindWord() const;
    // The rewarded-video placement of the kind.
    const char* VideoPlacement() const;

private:
    struct Facts;
    std::optional<Facts> Read() const;
    void Record(bool isFull) const;
    void SetSavedSelection() const;
    void LogUnlock() const;

    ShopItemType type_;
    std::string id_;
};
