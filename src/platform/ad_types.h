#pragma once
// The vocabulary of ads shared by the ad network interface and the game: formats,
// error codes, what an event reports, and what the game draws (house cards,
// banners, native blocks, the audio icon).
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen, Native, AudioIcon };
inline constexpr int kAdFormatCount = 6;
const char* AdFormatName(AdFormat format);
bool IsFullScreen(AdFormat format);  // interstitial, rewarded, app-open

enum class AdError { None, NoFill, NoNetwork, NotReady, DisplayFailed, AlreadyShowing, WrongFormat };
const char* AdErrorName(AdError error);  // "NoFill", "NoNetwork"...

// What each ad event carries. Revenue is in US dollars.
struct AdInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    std::string placement;
    std::string network = "House";
    std::string countryCode;
    double revenue = 0;
};

// The full-screen card on screen: a short house card with a game tip. The game
// draws it; tipIndex picks the tip (modulo the game's own tip count).
struct AdCard {
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    std::string placement;
    int tipIndex = 0;
    double seconds = 0;    // its whole length, real time
    double remaining = 0;  // real seconds until it closes by itself
    bool closing = false;  // the player closed it; it goes next frame
};

enum class BannerPosition { Top, Bottom };

struct BannerLayout {
    BannerPosition position = BannerPosition::Bottom;
    int width = 320;        // reference units; a tablet uses 728
    bool adaptive = false;  // fills the screen's width
    // Network-specific key and value pairs, passed along as given.
    std::vector<std::pair<std::string, std::string>> extraParameters;
};

struct BannerView {
    std::string unit;
    BannerLayout layout;
    bool loaded = false;
    bool visible = false;
    int tipIndex = 0;
};

// A native block's content. Headline and call to action are the tip's texts in
// the game's strings; the images are the game's icon and ad-choices mark.
struct NativeAd {
    std::string unit;
    int tipIndex = 0;
    bool hasIcon = true;
    bool hasChoices = true;
    std::string advertiser = "Bladefin";
};

struct IconRect {
    float x = 0, y = 0, width = 0, height = 0;  // the caller's units, centre of the icon's area
};

struct AudioIconView {
    std::string unit;
    IconRect rect;
    int size = 60;
    bool paused = false;
    int tipIndex = 0;
    double remaining = 0;  // real seconds of the (silent) audio ad left
};

}  // namespace platform
