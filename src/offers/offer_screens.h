#pragma once
// What the offers tell the screens above them: the screens install each link in
// their registration call, so no offer includes a screen. Until then the offers
// act as if those screens were not in the build.
#include "engine/core/event.h"

#include <string>

struct OfferScreens {
    // Opens the shop on its packs tab.
    static inline void (*openShopPacks)() = nullptr;
    // The home screen shows this fish, blade or trail ("fish", "blade", "trail") next.
    static inline void (*showOnHome)(const std::string& type, const std::string& id) = nullptr;
    // Closes the reached-item offer as its own Close button does.
    static inline void (*closeReachedItemOffer)() = nullptr;
    // The pack popups' links. The shop on a tab, whose home button runs `onHome`.
    static inline void (*openShop)(int tab, engine::Callback<> onHome) = nullptr;
    // Closes the mini game's offer to play as its own Close button does.
    static inline void (*closeMiniGameOffer)() = nullptr;
    // The home screen redraws its carousel and buttons.
    static inline void (*refreshHome)() = nullptr;
    // The result screen's Retry and the home screen's Play, pressed as a player
    // would; each says whether its screen was there to press.
    static inline bool (*playAgainFromResults)() = nullptr;
    static inline bool (*playFromHome)() = nullptr;
};
