// HouseAds: banners, native blocks and the audio icon.
#include "platform/house_ads.h"

#include "engine/core/log.h"
#include "platform/frame_queue.h"
#include "platform/settings.h"

#include <algorithm>

namespace platform {

// Creating a unit again replaces it: the old banner goes with its pending load, and the new one
// starts unloaded.
void HouseAds::CreateBanner(const std::string& unit, const BannerLayout& layout) {
    DestroyBanner(unit);
    Banner banner;
    banner.view.unit = unit;
    banner.view.layout = layout;
    banners_.push_back(banner);
    // The load's answer finds the banner again by unit, so the list may change meanwhile.
    std::uint64_t call = AnswerLoad(AdFormat::Banner, unit);
    // AnswerLoad only queues work, so back() is still the new banner. The id lets DestroyBanner
    // cancel the answer, which would otherwise find a later banner of the same unit.
    banners_.back().loadCall = call;
}

// Reports a banner as shown once per load. If it is visible when the load arrives, AnswerLoad
// reports it; if it becomes visible afterwards, this does, and hiding and showing it again adds
// nothing.
void HouseAds::SetBannerVisible(const std::string& unit, bool visible) {
    auto it = std::find_if(banners_.begin(), banners_.end(), [&](const Banner& b) { return b.view.unit == unit; });
    if (it == banners_.end() || it->view.visible == visible) return;
    it->view.visible = visible;
    if (!visible || !it->view.loaded || it->shownSinceLoad) return;
    it->shownSinceLoad = true;
    queue_.Later([this, unit] {
        // The banner may have been destroyed or replaced by now; IsReady finds it by unit and
        // checks that it is loaded.
        if (IsReady(AdFormat::Banner, unit)) ReportShown(AdFormat::Banner, unit, {});
    });
}

void HouseAds::DestroyBanner(const std::string& unit) {
    auto it = std::find_if(banners_.begin(), banners_.end(), [&](const Banner& b) { return b.view.unit == unit; });
    if (it == banners_.end()) return;
    queue_.Cancel(it->loadCall);
    banners_.erase(it);
}

std::vector<BannerView> HouseAds::Banners() const {
    std::vector<BannerView> views;
    for (auto& b : banners_) views.push_back(b.view);
    return views;
}

void HouseAds::OpenInspector(engine::Callback<const std::string&> done) {
    queue_.Later([done = std::move(done)] { done("NotSupported"); });
}

std::optional<NativeAd> HouseAds::Native(const std::string& unit) const {
    const Slot* slot = FindSlot(AdFormat::Native, unit);
    // A refresh keeps the old content on screen until the new one has loaded.
    if (!slot || !slot->everLoaded) return std::nullopt;
    NativeAd ad;
    ad.unit = unit;
    ad.tipIndex = slot->tipIndex;
    return ad;
}

void HouseAds::ShowAudioIcon(const std::string& unit, const IconRect& rect, int size) {
    if (icon_) return FailDisplay(AdFormat::AudioIcon, unit, {}, AdError::AlreadyShowing);
    Slot& slot = SlotFor(AdFormat::AudioIcon, unit);
    if (slot.state != SlotState::Ready) return FailDisplay(AdFormat::AudioIcon, unit, {}, AdError::NotReady);
    // The ad is used up here, even if the display then fails, so another icon needs a new Load.
    slot.state = SlotState::Empty;
    if (settings_.ads == "fail") return FailDisplay(AdFormat::AudioIcon, unit, {}, AdError::DisplayFailed);

    Icon icon;
    icon.view.unit = unit;
    icon.view.rect = rect;
    icon.view.size = size;
    icon.view.tipIndex = slot.tipIndex;
    icon.view.remaining = kAudioIconSeconds;
    // Taken at once, so a second request before the start gets AlreadyShowing.
    icon_ = icon;
    queue_.Later([this] {
        if (!icon_ || icon_->started) return;
        icon_->started = true;
        // An icon paused before its start gets no timer here; PauseAudioIcon sets one on resume,
        // for the full time.
        if (!icon_->view.paused) {
            icon_->endsAt = queue_.Now() + icon_->view.remaining;
            icon_->endCall = queue_.After(icon_->view.remaining, [this] { EndIcon(); });
        }
        ReportShown(AdFormat::AudioIcon, icon_->view.unit, {});
    });
}

void HouseAds::PauseAudioIcon(bool paused) {
    if (!icon_ || icon_->view.paused == paused) return;
    icon_->view.paused = paused;
    if (!icon_->started) return;  // the start picks the state up
    if (paused) {
        // Pausing stores the time left and resuming counts on from it: paused 4 seconds into 15,
        // the icon keeps 11 and ends 11 seconds after the resume, however long the pause was.
        icon_->view.remaining = std::max(0.0, icon_->endsAt - queue_.Now());
        queue_.Cancel(icon_->endCall);
    } else {
        icon_->endsAt = queue_.Now() + icon_->view.remaining;
        icon_->endCall = queue_.After(icon_->view.remaining, [this] { EndIcon(); });
    }
}

std::optional<AudioIconView> HouseAds::AudioIcon() const {
    if (!icon_ || !icon_->started) return std::nullopt;
    AudioIconView view = icon_->view;
    // While paused, the stored value stands, since endsAt is out of date until the resume.
    if (!view.paused) view.remaining = std::max(0.0, icon_->endsAt - queue_.Now());
    return view;
}

void HouseAds::EndIcon() {
    if (!icon_) return;
    AdInfo info = Info(AdFormat::AudioIcon, icon_->view.unit);
    // Cleared before the event, so a hidden handler can show another icon.
    icon_.reset();
    engine::Guard("ad event", [&] { On(AdFormat::AudioIcon).hidden.Invoke(info); });
}

}  // namespace platform
