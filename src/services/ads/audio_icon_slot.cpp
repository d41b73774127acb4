#include "services/ads/audio_icon_slot.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

namespace {

// The enabled slots; few (one per screen), so a list walked while the icon shows.
std::vector<AudioIconSlot*>& EnabledSlots() {
    static std::vector<AudioIconSlot*> slots;
    return slots;
}

long long gEnableCount = 0;

}  // namespace

void AudioIconSlot::OnEnabled() {
    enabledAt_ = ++gEnableCount;
    auto& slots = EnabledSlots();
    if (std::find(slots.begin(), slots.end(), this) == slots.end()) slots.push_back(this);
}

void AudioIconSlot::OnDisabled() { std::erase(EnabledSlots(), this); }

void AudioIconSlot::OnDestroyed() { std::erase(EnabledSlots(), this); }

int AudioIconSlot::CanvasOrder() const {
    for (const engine::Object* o = &GetObject(); o; o = o->Parent())
        if (auto* canvas = o->GetComponent<engine::Canvas>()) return canvas->sortingOrder;
    return 0;
}

std::optional<glm::vec2> AudioIconSlot::TopmostCenter(engine::Engine& engine) {
    const AudioIconSlot* best = nullptr;
    int bestOrder = 0;
    for (const AudioIconSlot* slot : EnabledSlots()) {
        if (&slot->GetEngine() != &engine || !slot->GetObject().ActiveInHierarchy()) continue;
        int order = slot->CanvasOrder();
        if (!best || order > bestOrder || (order == bestOrder && slot->enabledAt_ > best->enabledAt_)) {
            best = slot;
            bestOrder = order;
        }
    }
    if (!best) return std::nullopt;
    auto* rect = best->GetObject().GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->WindowCenter();
}
