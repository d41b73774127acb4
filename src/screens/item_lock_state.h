#pragma once
// What a fish, blade or trail cell shows for its item: one of the seven lock
// states, the item's unlock kind by name (fish and the other two kinds number
// their kinds differently), and the prices and counts that state carries.
#include "data/content_enums.h"

#include <string>

// The index into a cell's list of state displays.
enum class ItemLockState : int {
    Owned = 0,
    Video = 1,
    Fragment = 2,
    Pack = 3,
    Coin = 4,
    Event = 5,
    Diamond = 6,
};

// The unlock kind by name, the same for all three kinds of item.
enum class ItemUnlockKind : int { Progression, VideoReward, IAP, Coin, Free, Event, Unknown };

ItemUnlockKind ToUnlockKind(FishUnlockType type);
ItemUnlockKind ToUnlockKind(BladeUnlockType type);
ItemUnlockKind ToUnlockKind(TrailUnlockType type);

// The decided state of one item.
struct ItemUnlockStatus {
    ItemLockState state = ItemLockState::Owned;
    ItemUnlockKind kind = ItemUnlockKind::Free;
    ItemRate rate = ItemRate::Normal;
    // Videos needed (the cell's required videos) and entries already recorded.
    int requiredVideos = 0;
    int videosWatched = 0;
    // The coin price in the coin state, the diamond price in the diamond state.
    int coinPrice = 0;
    int diamondPrice = 0;
    // The price is a paying player's price (road or video item), not the record's.
    bool payUserPrice = false;
    // The fragment state also shows the cell's progress-lock marker.
    bool progressLocked = false;
    // The diamond state shows the discount group: the current price beside the
    // struck-through `discountOriginalPrice`, the plain price label hidden.
    bool discount = false;
    int discountOriginalPrice = 0;
    // The product id of the pack that holds the item (pack state).
    std::string packageId;
    // The owned item is the saved choice of its kind.
    bool selected = false;
};
