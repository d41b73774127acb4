// UiSystem: the layout pass.
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <vector>

namespace engine {
namespace {

}  // namespace

// The search of an object's components by type costs more than the layout
// itself, so what a rectangle's object carries is kept on the rectangle until the
// object's components change.
void UiSystem::FindLayoutParts(Object& o, RectTransform& rt) {
    if (rt.componentsSeen_ == o.ComponentsVersion()) return;
    rt.graphics_.clear();
    rt.group_ = nullptr;
    for (auto& c : o.Components()) {
        if (!c->IsAlive()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) rt.graphics_.push_back(g);
        if (!rt.group_) rt.group_ = dynamic_cast<LayoutGroup*>(c.get());
    }
    rt.componentsSeen_ = o.ComponentsVersion();
}

void UiSystem::PrepareGraphics(Object& o, RectTransform& rt, float scale) {
    FindLayoutParts(o, rt);
    for (Graphic* g : rt.graphics_)
        if (g->IsAlive()) g->PrepareLayout(rt, scale);
}

void UiSystem::LayoutAll() {
    for (Canvas* c : Canvases()) LayoutCanvas(*c, false);
}

void UiSystem::LayoutCanvas(Canvas& canvas, bool includeInactive) {
    Rect rect;
    float scale = 1;
    if (!PlaceCanvas(canvas, rect, scale)) return;
    for (auto& child : canvas.GetObject().Children()) LayoutNode(child.get(), rect, scale, includeInactive);
}

bool UiSystem::PlaceCanvas(Canvas& canvas, Rect& rect, float& scale) {
    auto& screen = GetEngine().Screen();
    if (screen.width <= 0 || screen.height <= 0) return false;
    scale = Canvas::ScaleFor(screen.width, screen.height);
    glm::vec2 size = Canvas::SizeFor(screen.width, screen.height);
    Object& o = canvas.GetObject();
    // A screen-space canvas maps its units straight to window pixels (y up); its
    // parents (the views' root) carry no transform of their own.
    o.transform.localPosition = {screen.width * 0.5f, screen.height * 0.5f, 0};
    o.transform.localScale = {scale, scale, 1};
    rect = Rect{-size * 0.5f, size * 0.5f};
    if (auto* rt = o.GetComponent<RectTransform>()) {
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = size;
        rt->anchoredPosition = {0, 0};
        rt->rect_ = rect;
        rt->written_ = {o.transform.localPosition.x, o.transform.localPosition.y};
        rt->laidOut_ = true;
    }
    return true;
}

void UiSystem::LayoutNode(Object* o, const Rect& parentRect, float scale, bool includeInactive) {
    if (!o->IsAlive() || (!includeInactive && !o->ActiveSelf())) return;
    Rect rect = LayoutOne(o, parentRect, scale);
    for (auto& child : o->Children()) LayoutNode(child.get(), rect, scale, includeInactive);
}

Rect UiSystem::LayoutOne(Object* o, const Rect& parentRect, float scale) {
    Rect rect = parentRect;
    LayoutGroup* group;
    if (auto* rt = o->GetComponent<RectTransform>()) {
        PrepareGraphics(*o, *rt, scale);
        rt->Apply(parentRect);
        rect = rt->LocalRect();
        group = rt->group_;
    } else {
        group = o->GetComponent<LayoutGroup>();
    }
    if (group && group->Enabled()) {
        // The list's memory is kept between frames; taken out while in use, so a
        // layout started from inside this one gets its own.
        std::vector<RectTransform*> placed = std::move(placed_);
        placed.clear();
        for (auto& child : o->Children()) {
            if (!child->ActiveSelf() || !child->IsAlive()) continue;
            if (auto* rt = child->GetComponent<RectTransform>()) {
                PrepareGraphics(*child, *rt, scale);
                placed.push_back(rt);
            }
        }
        group->Arrange(rect, placed);
        placed_ = std::move(placed);
    }
    return rect;
}

void UiSystem::LayoutSubtree(Object* root) {
    if (!root) return;
    // Lay out from the outermost canvas above, so the parents' rectangles are
    // current: each parent on the way down is placed in its own parent (with
    // its siblings' places where a layout group arranges them), then the
    // subtree whole.
    std::vector<Object*> line;  // root first, up to the outermost canvas
    std::size_t top = 0;
    Canvas* canvas = nullptr;
    for (Object* o = root; o; o = o->Parent()) {
        line.push_back(o);
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) {
            canvas = c;
            top = line.size() - 1;
        }
    }
    if (canvas) {
        Rect rect;
        float scale = 1;
        if (!PlaceCanvas(*canvas, rect, scale)) return;
        if (top == 0) {
            for (auto& child : root->Children()) LayoutNode(child.get(), rect, scale, true);
            return;
        }
        for (std::size_t i = top - 1; i > 0; --i) rect = LayoutOne(line[i], rect, scale);
        LayoutNode(root, rect, scale, true);
        return;
    }
    Rect parentRect;
    if (Object* p = root->Parent())
        if (auto* prt = p->GetComponent<RectTransform>()) parentRect = prt->LocalRect();
    auto& screen = GetEngine().Screen();
    LayoutNode(root, parentRect, Canvas::ScaleFor(screen.width, screen.height), true);
}

}  // namespace engine
