#pragma once
// The game's own texts of its house ads: the tips that cards, banners and native
// blocks carry, and their buttons.
#include <string>

class HouseAdTexts {
public:
    static constexpr int kTipCount = 8;
    static constexpr int kBannerLineCount = 4;
    static constexpr const char* kCallToAction = "ID_AD_PLAY_NOW";
    // The picture a native ad's icon shows.
    static constexpr const char* kNativeIcon = "ads/native_icon";
    // The tip a network's tip index picks ("ID_AD_TIP_0" ...).
    static std::string TipKey(int tipIndex) {
        int n = ((tipIndex % kTipCount) + kTipCount) % kTipCount;
        return "ID_AD_TIP_" + std::to_string(n);
    }
    // The short line a banner carries ("ID_AD_BANNER_0" ...).
    static std::string BannerKey(int tipIndex) {
        int n = ((tipIndex % kBannerLineCount) + kBannerLineCount) % kBannerLineCount;
        return "ID_AD_BANNER_" + std::to_string(n);
    }
};
