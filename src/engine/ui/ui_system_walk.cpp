// UiSystem: walking the canvases in drawing order.
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system_walk.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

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
        if (!visit(root)) continue;
        for (auto& child : root.object->Children()) WalkNode(child.get(), root, visit);
    }
}

void UiSystem::WalkNode(Object* o, const NodeState& parent, const Visitor& visit) const {
    if (!o->IsAlive() || !o->ActiveSelf()) return;
    NodeState n = parent;
    n.object = o;
    n.matrix = parent.matrix * o->transform.LocalMatrix();
    if (auto* rt = o->GetComponent<RectTransform>(); rt && rt->feedbackScale != glm::vec2(1, 1))
        n.matrix = glm::scale(n.matrix, glm::vec3(rt->feedbackScale, 1));
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled()) {
        n.alpha *= g->alpha;
        n.interactable = n.interactable && g->interactable;
        n.blocksRaycasts = n.blocksRaycasts && g->blocksRaycasts;
    }
    if (!visit(n)) return;
    for (auto& child : o->Children()) WalkNode(child.get(), n, visit);
}

}  // namespace engine
