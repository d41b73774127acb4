// UiSystem: walking the canvases in drawing order.
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system_walk.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// Turns a y-up rectangle into whole y-down pixels, rounding outwards so that partly covered pixels
// stay. At height 100, y from 20.5 to 60.5 gives top 39 and bottom 80, a height of 41.
ClipRect WindowClip(const Rect& c, float windowHeight) {
    int x0 = static_cast<int>(std::floor(c.min.x)), x1 = static_cast<int>(std::ceil(c.max.x));
    int top = static_cast<int>(std::floor(windowHeight - c.max.y)), bottom = static_cast<int>(std::ceil(windowHeight - c.min.y));
    return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

// The visitor's false skips everything below that node, but the walk goes on with its siblings and
// the other canvases.
void UiSystem::Walk(const Visitor& visit) const {
    for (Canvas* c : Canvases()) {
        NodeState root;
        root.object = &c->GetObject();
        root.matrix = root.object->WorldMatrix();
        root.canvasOrder = c->sortingOrder;
        if (auto* g = root.object->GetComponent<CanvasGroup>(); g && g->Enabled()) {
            root.alpha = g->alpha;
            root.interactable = g->interactable;
            root.blocksRaycasts = g->blocksRaycasts;
        }
        if (!held_.empty())
            // A held view's root may be its canvas or stand above it.
            for (const Object* up = root.object; up && !root.held; up = up->Parent())
                if (int slot = HeldSlot(up)) {
                    root.held = slot;
                    root.alpha *= HeldAlpha(held_[slot - 1]);
                }
        if (!visit(root)) continue;
        for (auto& child : root.object->Children()) WalkNode(child.get(), root, visit);
    }
}

void UiSystem::WalkNode(Object* o, const NodeState& parent, const Visitor& visit) const {
    if (!o->IsAlive() || !o->ActiveSelf()) return;
    // Each node works on its own copy of the parent's state, so groups and masks affect what is
    // below them and not their siblings.
    NodeState n = parent;
    n.object = o;
    n.matrix = parent.matrix * o->transform.LocalMatrix();
    if (auto* rt = o->GetComponent<RectTransform>(); rt && rt->feedbackScale != glm::vec2(1, 1))
        n.matrix = glm::scale(n.matrix, glm::vec3(rt->feedbackScale, 1));
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled()) {
        // Alpha multiplies down the tree (0.5 inside 0.5 gives 0.25), while the two flags can only
        // be switched off: a child group can't turn touches back on.
        n.alpha *= g->alpha;
        n.interactable = n.interactable && g->interactable;
        n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts;
    }
    // Comes after the matrix is complete, since the clip is computed from it, and before the
    // visit, so the mask's own graphics are clipped too.
    if (auto* mask = o->GetComponent<RectMask>(); mask && mask->Enabled()) ClipTo(*o, n);
    if (!held_.empty())
        if (int slot = HeldSlot(o)) {
            n.held = slot;
            n.alpha *= HeldAlpha(held_[slot - 1]);
        }
    if (!visit(n)) return;
    for (auto& child : o->Children()) WalkNode(child.get(), n, visit);
}

}  // namespace engine

namespace engine {

// Narrows the node's clip to its own rectangle (its bounding box in UI world,
// so a turned mask clips to the box around it).
void UiSystem::ClipTo(const Object& o, NodeState& n) {
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return;
    const Rect& r = rt->LocalRect();
    Rect box;
    bool first = true;
    for (glm::vec2 corner : {r.min, glm::vec2(r.min.x, r.max.y), r.max, glm::vec2(r.max.x, r.min.y)}) {
        glm::vec2 w = glm::vec2(n.matrix * glm::vec4(corner, 0, 1));
        box.min = first ? w : glm::min(box.min, w);
        box.max = first ? w : glm::max(box.max, w);
        first = false;
    }
    if (n.clipped) {
        box.min = glm::max(box.min, n.clip.min);
        // Keeps the maximum from falling below the minimum when the masks don't overlap. A box
        // from x 120 to 150 inside a clip from 0 to 100 becomes 120 to 120, which is empty rather
        // than inverted.
        box.max = glm::max(box.min, glm::min(box.max, n.clip.max));
    }
    n.clipped = true;
    n.clip = box;
}

}  // namespace engine
