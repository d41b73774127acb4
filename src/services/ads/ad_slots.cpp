/*
 * Fits the banner strips and the audio icon to the state passed in on each call. Refresh picks at
 * most one banner for each edge, has Place anchor its strip, and then handles the icon. Parts the
 * view lacks are skipped and do not count towards the result.
 */
#include "services/ads/ad_slots.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/xml/binder.h"
#include "platform/ad_types.h"
#include "services/ads/house_ad_texts.h"

namespace {

void Place(engine::Object& strip, const platform::BannerView& banner, bool top) {
    auto* rect = strip.GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Anchors and pivot share this y, so the strip touches its edge and extends inwards from it.
    const float y = top ? 1.0f : 0.0f;
    if (banner.layout.adaptive) {
        // Anchors spanning 0 to 1 with a width delta of 0 give the parent's full width.
        rect->SetAnchors({0, y}, {1, y});
        rect->sizeDelta = {0, rect->sizeDelta.y};  // the strip keeps its authored height
    } else {
        rect->SetAnchors({0.5f, y}, {0.5f, y});
        // With both anchors at the middle, sizeDelta is the width itself: a banner asked for at
        // 320 becomes 640.
        rect->sizeDelta = {static_cast<float>(banner.layout.width) * AdSlots::kBannerScale, rect->sizeDelta.y};
    }
    rect->pivot = {0.5f, y};
    rect->anchoredPosition = {0, 0};
}

}  // namespace

void AdSlots::Bind(engine::Binder& bind) {
    bind.Field("TopBanner", TopBanner)
        .Field("BottomBanner", BottomBanner)
        .Field("TopLine", TopLine)
        .Field("BottomLine", BottomLine)
        .Field("AudioIcon", AudioIcon);
}

bool AdSlots::Refresh(const std::vector<platform::BannerView>& banners,
                      const std::optional<platform::AudioIconView>& icon, std::optional<glm::vec2> iconPlace) {
    const platform::BannerView* shown[2] = {nullptr, nullptr};
    // When two banners qualify for one edge, the later in the list wins. Any position but Top goes
    // to the bottom. The pointers refer into `banners` and are used only during this call.
    for (const auto& b : banners)
        if (b.visible && b.loaded) shown[b.layout.position == platform::BannerPosition::Top ? 0 : 1] = &b;
    struct Slot {
        engine::Object* strip;
        engine::Label* line;
    } slots[2] = {{TopBanner.Get(), TopLine.Get()}, {BottomBanner.Get(), BottomLine.Get()}};
    bool any = false;
    for (int i = 0; i < 2; ++i) {
        if (!slots[i].strip) continue;
        slots[i].strip->SetActive(shown[i] != nullptr);
        if (!shown[i]) continue;
        any = true;
        Place(*slots[i].strip, *shown[i], i == 0);
        std::string key = HouseAdTexts::BannerKey(shown[i]->tipIndex);
        // The key is set only when it differs, since this may run every frame with the same tip.
        if (slots[i].line && slots[i].line->Key() != key) slots[i].line->SetKey(key);
    }
    if (AudioIcon) {
        const bool shown = icon && iconPlace;
        AudioIcon->GetObject().SetActive(shown);
        if (shown) {
            any = true;
            if (auto* rect = AudioIcon->GetObject().GetComponent<engine::RectTransform>())
                rect->SetWindowPosition(*iconPlace);
            // A paused audio ad keeps its icon, dimmed.
            AudioIcon->color.a = icon->paused ? 0.45f : 1.0f;
        }
    }
    return any;
}
