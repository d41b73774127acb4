/*
 * Polls the ad and consent services once a frame and makes three views match what they report.
 * Tick asks for the current state, SetShown switches each view on or off, and Ensure builds a view
 * the first time it is needed. Nothing is remembered between frames but the views and their
 * failure flags. Visibility is settled before a view is refreshed, and layout comes before input.
 */
#include "services/ads/ad_overlay.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "platform/ad_network.h"
#include "platform/consent.h"
#include "platform/services.h"
#include "services/ads/ad_slots.h"
#include "services/ads/audio_icon_slot.h"
#include "services/ads/house_ad_card.h"

void AdOverlay::OnCreated() {
    // The events phase runs in every frame, suspended or not, after the services
    // have delivered this frame's ad events.
    GetEngine().AddSystem(engine::Phase::Events, this, [this] { Tick(); });
}

// Returns null once a build has failed, so callers must test the result.
engine::Object* AdOverlay::Ensure(engine::Ref<engine::Object>& view, bool& failed, const char* name) {
    if (view || failed) return view.Get();
    engine::Object* made = engine::UiSystem::Get(GetEngine()).Library().InstantiateView(name, &GetObject(), false);
    if (!made) {
        // Logged by the library with file and line; not tried again every frame.
        failed = true;
        return nullptr;
    }
    view = made;
    return made;
}

// Hiding never builds a view, and SetActive is called only on a change, though this runs every
// frame.
void AdOverlay::SetShown(engine::Ref<engine::Object>& view, bool& failed, const char* name, bool shown) {
    if (!shown) {
        if (view && view->ActiveSelf()) view->SetActive(false);
        return;
    }
    if (engine::Object* o = Ensure(view, failed, name); o && !o->ActiveSelf()) o->SetActive(true);
}

void AdOverlay::Tick() {
    if (!platform::Services::HasCurrent() || !IsActiveAndEnabled()) return;
    platform::Services& services = platform::Services::Current();
    engine::Engine& e = GetEngine();

    std::optional<platform::AdCard> card = services.Ads().CurrentCard();
    SetShown(card_, cardFailed_, "HouseAdCard", card.has_value());
    // card_ is still empty here when the view could not be built.
    if (card && card_)
        if (auto* view = card_->GetComponent<HouseAdCard>()) view->Refresh(*card, e.Time().realtimeSinceStartup);

    SetShown(consent_, consentFailed_, "ConsentForm", services.Consent().FormShowing());

    auto banners = services.Ads().Banners();
    auto icon = services.Ads().AudioIcon();
    // The icon stands in the place the screen on top keeps for it, clear of its buttons.
    std::optional<glm::vec2> iconPlace = icon ? AudioIconSlot::TopmostCenter(e) : std::nullopt;
    // An icon without a place does not count, nor does a banner that is visible but not loaded;
    // with nothing else to show, the whole slots view is hidden.
    bool small = icon && iconPlace;
    for (const auto& b : banners) small = small || (b.visible && b.loaded);
    SetShown(slots_, slotsFailed_, "AdSlots", small);
    if (small && slots_)
        if (auto* view = slots_->GetComponent<AdSlots>()) view->Refresh(banners, icon, iconPlace);

    if (!e.Suspended()) return;
    auto& ui = engine::UiSystem::Get(e);
    // Layout runs first so that touches are tested against where the views stand in this frame.
    for (engine::Object* view : {card_.Get(), consent_.Get(), slots_.Get()})
        if (view && view->ActiveSelf()) ui.LayoutSubtree(view);
    ui.DispatchInput();
}
