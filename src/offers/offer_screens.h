#pragma once
// What the offers tell the screens above them: the screens install each link in
// their registration call, so no offer includes a screen. Until then the offers
// act as if those screens were not in the build.
#include <string>

struct OfferScreens {
    // Opens the shop on its packs tab.
    static inline void (*openShopPacks)() = nullptr;
    // The home screen shows this fish, blade or trail ("fish", "blade", "trail") next.
    static inline void (*showOnHome)(const std::string& type, const std::string& id) = nullptr;
    // Closes the reached-item offer as its own Close button does.
    static inline void (*closeReachedItemOffer)() = nullptr;
};
