// UiSystem: views shown once the renderer holds their pages.
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/graphics.h"
#include "engine/render/sprites.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

namespace engine {

void UiSystem::SetRenderer(Graphics* graphics) { graphics_ = graphics; }

void UiSystem::ShowWhenPagesIn(Object& root, float fadeSeconds, float longestSeconds) {
    if (!graphics_ || !graphics_->DrawsEveryFrame()) return;
    const double now = GetEngine().Time().realtimeSinceStartup;
    if (int slot = HeldSlot(&root)) {
        Held& again = held_[slot - 1];  // shown again: waits again from now
        again.since = now;
        again.shownAt = -1;
        again.settled = 0;
        return;
    }
    Held h;
    h.root = &root;
    h.since = now;
    h.fade = std::max(0.0f, fadeSeconds);
    h.longest = std::max(0.0f, longestSeconds);
    held_.push_back(std::move(h));
}

bool UiSystem::HoldsBack(const Object& root) const { return HeldSlot(&root) != 0; }

void UiSystem::PrepareAtlases(const std::vector<std::string>& atlases) {
    if (!graphics_ || !graphics_->DrawsEveryFrame()) return;
    const Sprites& sprites = Sprites::Get();
    std::vector<TextureId> pages;
    for (const std::string& atlas : atlases)
        for (const std::string& name : sprites.Names(atlas))
            if (const SpriteRef* s = sprites.Find(atlas + "/" + name);
                s && std::find(pages.begin(), pages.end(), s->texture) == pages.end())
                pages.push_back(s->texture);
    graphics_->Prepare(pages);
}

int UiSystem::HeldSlot(const Object* o) const {
    for (std::size_t i = 0; i < held_.size(); ++i)
        if (held_[i].root.Get() == o) return static_cast<int>(i) + 1;
    return 0;
}

float UiSystem::HeldAlpha(const Held& h) const {
    if (h.shownAt < 0 || h.fade <= 0) return 1;  // pending views draw aside at full alpha
    const double t = (GetEngine().Time().realtimeSinceStartup - h.shownAt) / h.fade;
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

void UiSystem::SettleHeld(DrawList& list) const {
    const double now = GetEngine().Time().realtimeSinceStartup;
    std::vector<TextureId> pages;
    for (std::size_t i = 0; i < held_.size();) {
        Held& h = held_[i];
        // A view hidden or gone before its pages came in holds nothing any more.
        if (!h.root || !h.root->ActiveInHierarchy()) {
            held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (h.shownAt >= 0) {
            if (now - h.shownAt >= h.fade) {
                held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            ++i;
            continue;
        }
        pages.clear();
        for (const DrawList* drawn : {&h.scratch, &h.unseen})
            for (const DrawBatch& b : drawn->Batches())
                if (b.texture && std::find(pages.begin(), pages.end(), b.texture) == pages.end())
                    pages.push_back(b.texture);
        const bool in = !graphics_ || graphics_->Holds(pages);
        if (!in && now - h.since < h.longest) {
            ++h.settled;
            graphics_->Prepare(pages);
            ++i;
            continue;
        }
        if (pages.empty() || (in && h.settled++ == 0)) {
            // Nothing was missing when it was asked for: it shows in this very frame.
            list.Append(h.scratch);
            held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Waited: it fades in from the next frame (out of time, it reads what is left there).
        h.shownAt = now;
        ++i;
    }
}

}  // namespace engine
