#pragma once
// The ad network: load, check and show ads of every format, with the real event
// order (load → loaded or load failed; show → displayed, impression, revenue →
// reward (rewarded only) → hidden; or show → display failed). Events arrive in a
// later frame than the call that caused them. A full-screen ad suspends the game
// while it shows, as a phone does.
#include "engine/core/event.h"
#include "platform/ad_types.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class AdNetwork {
public:
    // One set per format; subscribe with an owner.
    struct Events {
        engine::Event<const AdInfo&> loaded;  // for the audio icon: the placement became available
        engine::Event<const AdInfo&, AdError> loadFailed;
        engine::Event<const AdInfo&> displayed;
        engine::Event<const AdInfo&, AdError> displayFailed;
        engine::Event<const AdInfo&> impression;
        engine::Event<const AdInfo&> clicked;
        engine::Event<const AdInfo&> revenuePaid;
        engine::Event<const AdInfo&> rewardReceived;
        engine::Event<const AdInfo&> hidden;  // dismissed: the game runs again
    };

    virtual ~AdNetwork() = default;

    virtual void Initialize(engine::Callback<bool> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual Events& On(AdFormat format) = 0;

    // Interstitial, rewarded, app-open, native and audio icon (banners load on creation).
    // A load while one of the same unit is answering is ignored.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;

    // Full-screen formats. Showing consumes the loaded ad.
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;
    virtual std::optional<AdCard> CurrentCard() const = 0;
    // The player's close button: a rewarded card closed early pays no reward.
    virtual void CloseCard() = 0;
    virtual void ClickCard() = 0;

    // Banners are created hidden and loaded at once; they outlive scenes.
    virtual void CreateBanner(const std::string& unit, const BannerLayout& layout) = 0;
    virtual void SetBannerVisible(const std::string& unit, bool visible) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;
    virtual std::vector<BannerView> Banners() const = 0;

    // The loaded native ad of a unit, if any; it stays until the next load of the unit.
    virtual std::optional<NativeAd> Native(const std::string& unit) const = 0;

    // The audio icon: shown in a rectangle of the head-up display, paused during
    // full-screen ads, gone when its audio ad ends (hidden).
    virtual void ShowAudioIcon(const std::string& unit, const IconRect& rect, int size) = 0;
    virtual void PauseAudioIcon(bool paused) = 0;
    virtual std::optional<AudioIconView> AudioIcon() const = 0;

    // The network's own debugging sheet; answers later with an empty text when it
    // opened, else with why not.
    virtual void OpenInspector(engine::Callback<const std::string&> done) = 0;
};

}  // namespace platform
