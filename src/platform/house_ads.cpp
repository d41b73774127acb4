/*
 * Runs the load, show and close cycle of the house ads and reports each step as an event. A load
 * puts a slot, kept per format and unit, into Loading, and a queued answer makes it Ready or
 * Empty. Show uses up a ready slot and fills card_, the single full-screen card. StartCard then
 * pauses the engine in a later frame, and EndCard, reached by the timer or through CloseCard,
 * undoes that. Events go out from queued calls, so a caller never gets one inside its own request.
 */
#include "platform/house_ads.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/frame_queue.h"
#include "platform/reachability.h"
#include "platform/settings.h"

#include <algorithm>

namespace platform {
namespace {

// Each event is a callback boundary of its own, so one failing handler leaves the
// rest of the timeline intact.
template <class E, class... A> void Emit(E& event, const A&... args) {
    engine::Guard("ad event", [&] { event.Invoke(args...); });
}

}  // namespace

HouseAds::HouseAds(engine::Engine& engine, FrameQueue& queue, const Reachability& reach, const Settings& settings,
                   std::string countryCode)
    : engine_(engine), queue_(queue), reach_(reach), settings_(settings), country_(std::move(countryCode)) {}

void HouseAds::Initialize(engine::Callback<bool> done) {
    queue_.Later([this, done = std::move(done)] {
        // Set before the callback runs, so done already sees IsInitialized() return true.
        initialized_ = true;
        done(true);
    });
}

AdInfo HouseAds::Info(AdFormat format, const std::string& unit, const std::string& placement) const {
    AdInfo info;
    info.format = format;
    info.unit = unit;
    info.placement = placement;
    info.countryCode = country_;
    return info;
}

// Adds an Empty slot on first use. The push_back can move the vector's storage, so a returned
// reference holds only until the next call that may add a slot.
HouseAds::Slot& HouseAds::SlotFor(AdFormat format, const std::string& unit) {
    for (auto& s : slots_)
        if (s.format == format && s.unit == unit) return s;
    slots_.push_back({format, unit});
    return slots_.back();
}

// Unlike SlotFor this adds nothing, so asking about an unknown unit leaves no slot behind.
const HouseAds::Slot* HouseAds::FindSlot(AdFormat format, const std::string& unit) const {
    for (auto& s : slots_)
        if (s.format == format && s.unit == unit) return &s;
    return nullptr;
}

bool HouseAds::IsReady(AdFormat format, const std::string& unit) const {
    if (format == AdFormat::Banner) {
        for (auto& b : banners_)
            if (b.view.unit == unit) return b.view.loaded;
        return false;
    }
    const Slot* s = FindSlot(format, unit);
    return s && s->state == SlotState::Ready;
}

void HouseAds::Load(AdFormat format, const std::string& unit) {
    if (format == AdFormat::Banner) {
        engine::Log::Warn("Ads: banner {} loads through CreateBanner", unit);
        queue_.Later([this, unit] { Emit(On(AdFormat::Banner).loadFailed, Info(AdFormat::Banner, unit), AdError::WrongFormat); });
        return;
    }
    Slot& slot = SlotFor(format, unit);
    // An answer is already on its way; a second one would send the load events twice.
    if (slot.state == SlotState::Loading) return;
    slot.state = SlotState::Loading;
    AnswerLoad(format, unit);
}

std::uint64_t HouseAds::AnswerLoad(AdFormat format, std::string unit) {
    // Network and setting are read when the load is requested, so a switch during the delay does
    // not change this answer. With the network off the delay is 0 and the failure comes in the
    // next frame.
    const bool reachable = reach_.IsReachable();
    const bool fill = reachable && settings_.ads != "none";
    const double delay = reachable ? settings_.adLoadSeconds : 0;
    return queue_.After(delay, [this, format, unit = std::move(unit), reachable, fill] {
        // Only a fill uses up a tip number: if the first load fills, the second fails and the
        // third fills, the tips are 0 and 1.
        const int tip = fill ? nextTip_++ : 0;
        bool reportBanner = false;
        if (format == AdFormat::Banner) {
            auto it = std::find_if(banners_.begin(), banners_.end(), [&](const Banner& b) { return b.view.unit == unit; });
            if (it == banners_.end()) return;
            it->view.loaded = fill;
            it->view.tipIndex = tip;
            // A banner that is already visible counts as shown with this load; a hidden one is
            // left for SetBannerVisible to report.
            it->shownSinceLoad = fill && it->view.visible;
            reportBanner = it->shownSinceLoad;
        } else {
            // Looked up again by key, since slots added during the delay may have moved the
            // vector's storage.
            Slot& slot = SlotFor(format, unit);
            // A native block keeps showing its last ad when a refresh fails.
            bool keep = format == AdFormat::Native && slot.everLoaded;
            slot.state = fill || keep ? SlotState::Ready : SlotState::Empty;
            if (fill) {
                slot.tipIndex = tip;
                slot.everLoaded = true;
            }
        }
        // The state is final before the events go out, so a loaded handler can call Show at once.
        if (fill)
            Emit(On(format).loaded, Info(format, unit));
        else
            Emit(On(format).loadFailed, Info(format, unit), reachable ? AdError::NoFill : AdError::NoNetwork);
        if (reportBanner) ReportShown(format, unit, {});
    });
}

void HouseAds::FailDisplay(AdFormat format, const std::string& unit, const std::string& placement, AdError error) {
    queue_.Later([this, format, unit, placement, error] {
        Emit(On(format).displayFailed, Info(format, unit, placement), error);
    });
}

void HouseAds::ReportShown(AdFormat format, const std::string& unit, const std::string& placement) {
    AdInfo info = Info(format, unit, placement);
    Emit(On(format).displayed, info);
    Emit(On(format).impression, info);
    // Only revenuePaid carries the amount; displayed and impression have gone out with the
    // default.
    info.revenue = settings_.adRevenue;
    Emit(On(format).revenuePaid, info);
}

void HouseAds::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    if (!IsFullScreen(format)) return FailDisplay(format, unit, placement, AdError::WrongFormat);
    if (card_) return FailDisplay(format, unit, placement, AdError::AlreadyShowing);
    Slot& slot = SlotFor(format, unit);
    if (slot.state != SlotState::Ready) return FailDisplay(format, unit, placement, AdError::NotReady);
    slot.state = SlotState::Empty;  // showing consumes the ad, even when the show fails
    if (settings_.ads == "fail") return FailDisplay(format, unit, placement, AdError::DisplayFailed);

    Card card;
    card.view.format = format;
    card.view.unit = unit;
    card.view.placement = placement;
    card.view.tipIndex = slot.tipIndex;
    card.view.seconds = card.view.remaining = settings_.adShowSeconds;
    card_ = card;  // taken now, so a second show in this frame is refused
    queue_.Later([this] { StartCard(); });
}

void HouseAds::StartCard() {
    if (!card_ || card_->started) return;
    Card& card = *card_;
    card.started = true;
    card.startedAt = queue_.Now();
    // As on a phone: the app pauses, and game time stands still while the card shows.
    card.pausedEngine = !engine_.Paused();
    // Pauses only a running engine. If the game was paused already, pausedEngine is false and
    // EndCard leaves that pause in place.
    if (card.pausedEngine) engine_.SetPaused(true);
    engine_.SetSuspended(true);
    card.endCall = queue_.After(card.view.seconds, [this] { EndCard(true); });
    AdCard view = card.view;
    ReportShown(view.format, view.unit, view.placement);
}

void HouseAds::EndCard(bool completed) {
    if (!card_) return;
    // Taken out of card_ before any event goes out, so a handler may show the next ad without
    // getting AlreadyShowing.
    Card card = std::move(*card_);
    card_.reset();
    queue_.Cancel(card.endCall);
    AdInfo info = Info(card.view.format, card.view.unit, card.view.placement);
    // The reward comes before the resume and hidden, so a hidden handler can tell whether it was
    // earned. CloseCard ends with false and earns none.
    if (completed && card.view.format == AdFormat::Rewarded) Emit(On(card.view.format).rewardReceived, info);
    engine_.SetSuspended(false);
    if (card.pausedEngine) engine_.SetPaused(false);
    Emit(On(card.view.format).hidden, info);
}

std::optional<AdCard> HouseAds::CurrentCard() const {
    if (!card_ || !card_->started) return std::nullopt;
    AdCard view = card_->view;
    // A card of 5 seconds started at 100 has 3 left at 102. The end call runs on a frame, possibly
    // a little late, hence the floor of 0.
    view.remaining = std::max(0.0, card_->startedAt + view.seconds - queue_.Now());
    return view;
}

void HouseAds::CloseCard() {
    if (!card_ || !card_->started || card_->view.closing) return;
    card_->view.closing = true;
    // Stopped now, or the timer could fall due before the queued EndCard(false) and pay a reward
    // for a card closed early.
    queue_.Cancel(card_->endCall);
    queue_.Later([this] { EndCard(false); });
}

void HouseAds::ClickCard() {
    if (!card_ || !card_->started) return;
    AdInfo info = Info(card_->view.format, card_->view.unit, card_->view.placement);
    // The info is a copy, so the click is still reported if the card ends first.
    queue_.Later([this, info] { Emit(On(info.format).clicked, info); });
}

}  // namespace platform
