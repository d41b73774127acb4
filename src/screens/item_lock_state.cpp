/*
 * Maps each item kind's own unlock enum onto the shared one, so the unlock rules can switch once
 * for fish, blades and trails. The overload is picked by the type of the record's UnlockType
 * field.
 */
#include "screens/item_lock_state.h"

// Fish number their kinds one way, blades and trails another; the names agree.
ItemUnlockKind ToUnlockKind(FishUnlockType type) {
    // Matched name by name; a numeric cast would give wrong kinds, because the enums are numbered
    // differently.
    switch (type) {
        case FishUnlockType::Progression: return ItemUnlockKind::Progression;
        case FishUnlockType::VideoReward: return ItemUnlockKind::VideoReward;
        case FishUnlockType::IAP: return ItemUnlockKind::IAP;
        case FishUnlockType::Coin: return ItemUnlockKind::Coin;
        case FishUnlockType::Free: return ItemUnlockKind::Free;
        case FishUnlockType::Event: return ItemUnlockKind::Event;
    }
    // Reached when the stored number matches no named kind. CheckUnlockStatus then gives no status
    // at all.
    return ItemUnlockKind::Unknown;
}

ItemUnlockKind ToUnlockKind(BladeUnlockType type) {
    switch (type) {
        case BladeUnlockType::VideoReward: return ItemUnlockKind::VideoReward;
        case BladeUnlockType::Progression: return ItemUnlockKind::Progression;
        case BladeUnlockType::IAP: return ItemUnlockKind::IAP;
        case BladeUnlockType::Coin: return ItemUnlockKind::Coin;
        case BladeUnlockType::Free: return ItemUnlockKind::Free;
        case BladeUnlockType::Event: return ItemUnlockKind::Event;
    }
    // An unmatched blade kind ends here too, but is not logged later as a fish's is.
    return ItemUnlockKind::Unknown;
}

ItemUnlockKind ToUnlockKind(TrailUnlockType type) {
    switch (type) {
        case TrailUnlockType::VideoReward: return ItemUnlockKind::VideoReward;
        case TrailUnlockType::Progression: return ItemUnlockKind::Progression;
        case TrailUnlockType::IAP: return ItemUnlockKind::IAP;
        case TrailUnlockType::Coin: return ItemUnlockKind::Coin;
        case TrailUnlockType::Free: return ItemUnlockKind::Free;
        case TrailUnlockType::Event: return ItemUnlockKind::Event;
    }
    return ItemUnlockKind::Unknown;
}
