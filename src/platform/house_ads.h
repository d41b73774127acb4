#pragma once
// The local ad network: every format is a house card with a game tip. The "ads"
// setting decides: "fill" (loads succeed after a short delay), "none" (loads fail
// with no fill) or "fail" (loads succeed, shows fail). A full-screen card pauses
// the game (pause callbacks with true), suspends its updates while it shows, and
// resumes it (pause callbacks with false) before "hidden".
#include "engine/core/ref.h"
#include "platform/ad_network.h"

#include <array>

namespace engine {
class Engine;
}

namespace platform {

class FrameQueue;
class Reachability;
struct Settings;

class HouseAds final : public AdNetwork {
public:
    HouseAds(engine::Engine& engine, FrameQueue& queue, const Reachability& reach, const Settings& settings,
             std::string countryCode);

    void Initialize(engine::Callback<bool> done) override;
    bool IsInitialized() const override { return initialized_; }
    Events& On(AdFormat format) override { return events_[static_cast<int>(format)]; }

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;

    void Show(AdFormat format, const std::string& unit, const std::string& placement) override;
    std::optional<AdCard> CurrentCard() const override;
    void CloseCard() override;
    void ClickCard() override;

    void CreateBanner(const std::string& unit, const BannerLayout& layout) override;
    void SetBannerVisible(const std::string& unit, bool visible) override;
    void DestroyBanner(const std::string& unit) override;
    std::vector<BannerView> Banners() const override;

    std::optional<NativeAd> Native(const std::string& unit) const override;

    void ShowAudioIcon(const std::string& unit, const IconRect& rect, int size) override;
    void PauseAudioIcon(bool paused) override;
    std::optional<AudioIconView> AudioIcon() const override;
    // House ads have no inspector sheet: the answer is always a refusal.
    void OpenInspector(engine::Callback<const std::string&> done) override;

    // How long the (silent) audio ad behind the icon runs, in real seconds.
    static constexpr double kAudioIconSeconds = 15;

private:
    enum class SlotState { Empty, Loading, Ready };
    struct Slot {
        AdFormat format;
        std::string unit;
        SlotState state = SlotState::Empty;
        int tipIndex = 0;
        bool everLoaded = false;
    };
    struct Card {
        AdCard view;
        double startedAt = 0;
        bool started = false;
        bool pausedEngine = false;
        std::uint64_t endCall = 0;
    };
    struct Banner {
        BannerView view;
        bool shownSinceLoad = false;
        std::uint64_t loadCall = 0;
    };
    struct Icon {
        AudioIconView view;
        bool started = false;
        double endsAt = 0;
        std::uint64_t endCall = 0;
    };

    Slot& SlotFor(AdFormat format, const std::string& unit);
    const Slot* FindSlot(AdFormat format, const std::string& unit) const;
    // Answers a load after the setting's delay: loaded, or failed with no fill / no network.
    std::uint64_t AnswerLoad(AdFormat format, std::string unit);
    void FailDisplay(AdFormat format, const std::string& unit, const std::string& placement, AdError error);
    void StartCard();
    void EndCard(bool completed);
    void ReportShown(AdFormat format, const std::string& unit, const std::string& placement);
    void EndIcon();
    AdInfo Info(AdFormat format, const std::string& unit, const std::string& placement = {}) const;
    bool LoadsFill() const;

    engine::Engine& engine_;
    FrameQueue& queue_;
    const Reachability& reach_;
    const Settings& settings_;
    std::string country_;
    bool initialized_ = false;
    std::array<Events, kAdFormatCount> events_;
    std::vector<Slot> slots_;
    std::optional<Card> card_;
    std::vector<Banner> banners_;
    std::optional<Icon> icon_;
    int nextTip_ = 0;
};

}  // namespace platform
