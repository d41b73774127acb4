#pragma once
// How content is unlocked, how rare it is and what kind of item it is. Every number
// is part of the saved document, the tables and the room payloads, so it never changes.

enum class ItemRate : int { Normal = 0, Rare = 1, Legend = 2 };

enum class FishUnlockType : int { Progression = 0, VideoReward = 1, IAP = 2, Coin = 3, Free = 4, Event = 5 };

// Note the order differs from FishUnlockType.
enum class BladeUnlockType : int { VideoReward = 0, Progression = 1, IAP = 2, Coin = 3, Free = 4, Event = 5 };

enum class TrailUnlockType : int { VideoReward = 0, Progression = 1, IAP = 2, Coin = 3, Free = 4, Event = 5 };

enum class MapUnlockType : int { Progression = 0, ProgressionSkipReward = 1, Free = 2 };

enum class ShopItemType : int { Fish = 0, Blade = 1, Map = 2, Trail = 3, MiniGame = 4 };

enum class ItemType : int {
    None = 0,
    Fish = 1,
    Blade = 2,
    Trail = 3,
    Map = 4,
    Stocking = 5,
    Currency = 6,
    Coin = 7,
    Diamond = 8,
    Buff = 9,
};

// How an event item (and, in old saves, a fish, blade or trail) is unlocked.
enum class UnlockType : int { None = 0, VideoReward = 1, Fragment = 2, BuyAPIEvent = 3, ProgressionEvent = 4 };

enum class XmasItemType : int { Free = 0, Premium = 1 };

enum class MidAutumnItemType : int { Free = 0, Premium = 1 };

// The kill sound of a blade.
enum class ListSoundNameCustom : int {
    None = 0,
    CinderSFX = 1,
    FrostbiteSFX = 2,
    DragonbladeSFX = 3,
    EngineswordSFX = 4,
    MjolnirSFX = 5,
    MoonsickleSFX = 6,
    EnchantedSFX = 7,
    DemonSFX = 8,
    PlasmaSFX = 9,
    RivenSFX = 10,
};

// The event a store pack belongs to; a Hiden pack never gets a shop cell.
enum class PackageEvent : int { Normal = 0, Xmas = 1, Hiden = 2 };

// The store's kind of product; the shop hides a non-consumable once bought.
enum class ProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };
