// UiSystem: drawing.
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system_walk.h"
#include "engine/world/world_system.h"

namespace engine {
namespace {

bool IsUiNode(const Object& o) { return o.GetComponent<RectTransform>() || o.GetComponent<Canvas>(); }

// A world object placed straight under a UI node: it and its world children draw
// in the canvas's place, at this point of the tree.
bool HoldsWorld(const Object& o) { return !IsUiNode(o) && o.Parent() && IsUiNode(*o.Parent()); }

}  // namespace

void UiSystem::DrawInto(DrawList& into) const {
    for (Held& h : held_) {
        h.scratch.Clear();
        h.unseen.Clear();
    }
    auto& screen = GetEngine().Screen();
    float height = static_cast<float>(screen.height);
    float scale = Scale();
    std::uint64_t order = 0;
    Walk([&](const NodeState& n) {
        // A view waiting for its pages draws aside, where its pages are read off.
        Held* held = n.held ? &held_[n.held - 1] : nullptr;
        const bool pending = held && held->shownAt < 0;
        // Nothing below a faded-out node shows; in a waiting view it is still
        // walked for its pages, since its opening will likely fade it in.
        if (n.alpha <= 0 && !pending) return false;
        DrawList& list = !pending ? into : n.alpha > 0 ? held->scratch : held->unseen;
        if (n.clipped && (n.clip.max.x <= n.clip.min.x || n.clip.max.y <= n.clip.min.y)) return false;
        struct ClipScope {
            DrawList& list;
            bool on;
            ~ClipScope() {
                if (on) list.PopClip();
            }
        } scope{list, n.clipped};
        if (n.clipped) list.PushClip(WindowClip(n.clip, height));
        if (HoldsWorld(*n.object)) {
            WorldSystem::DrawHosted(*n.object, n.matrix, height, n.alpha, n.canvasOrder, order, list, n.clipped);
            return true;
        }
        for (auto& c : n.object->Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->IsActiveAndEnabled()) continue;
            UiDrawContext ctx;
            ctx.list = &list;
            ctx.matrix = n.matrix;
            ctx.windowHeight = height;
            ctx.alpha = n.alpha;
            ctx.pixelsPerUnit = scale;
            ctx.key = SortKey{n.canvasOrder, 0, 0, order++};
            Guard("UI draw", [&] { g->Draw(ctx); });
        }
        return true;
    });
    SettleHeld(into);
}

}  // namespace engine
