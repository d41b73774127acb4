/*
 * Keeps one list of the enabled slots and picks a slot from it on demand. Enabling adds a slot
 * with a rising number, disabling or destroying removes it, and the search compares canvas order
 * first and that number second. The choice is not cached, so a changed order counts at the next
 * call.
 */
#include "services/ads/audio_icon_slot.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

namespace {

// The enabled slots; few (one per screen), so a list walked while the icon shows.
// Weak handles, so a slot whose engine went without disabling it reads as gone.
std::vector<engine::Ref<AudioIconSlot>>& EnabledSlots() {
    static std::vector<engine::Ref<AudioIconSlot>> slots;
    return slots;
}

// Also sweeps out handles whose slot is gone. OnEnabled calls it before adding, so a repeated
// enable leaves one entry.
void Forget(const AudioIconSlot* slot) {
    std::erase_if(EnabledSlots(), [slot](const engine::Ref<AudioIconSlot>& s) { return !s || s.Get() == slot; });
}

long long gEnableCount = 0;

}  // namespace

void AudioIconSlot::OnEnabled() {
    enabledAt_ = ++gEnableCount;
    Forget(this);
    EnabledSlots().emplace_back(this);
}

void AudioIconSlot::OnDisabled() { Forget(this); }

void AudioIconSlot::OnDestroyed() { Forget(this); }

int AudioIconSlot::CanvasOrder() const {
    // The nearest canvas decides, starting with the slot's own object.
    for (const engine::Object* o = &GetObject(); o; o = o->Parent())
        if (auto* canvas = o->GetComponent<engine::Canvas>()) return canvas->sortingOrder;
    return 0;
}

std::optional<glm::vec2> AudioIconSlot::TopmostCenter(engine::Engine& engine) {
    const AudioIconSlot* best = nullptr;
    int bestOrder = 0;
    for (const auto& ref : EnabledSlots()) {
        const AudioIconSlot* slot = ref.Get();
        if (!slot || &slot->GetEngine() != &engine || !slot->GetObject().ActiveInHierarchy()) continue;
        int order = slot->CanvasOrder();
        // With orders 5, 5 and 2 enabled in that sequence, the second slot wins: it ties on order
        // and is newer.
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
