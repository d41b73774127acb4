/*
 * Rebuilds a UI subtree object by object under a new parent. CloneInto creates each object, fills
 * in its components and then recurses into its children, and CloneUi finishes the construction
 * once, from the root, when the whole tree is in place. Values are copied field by field, so the
 * copy shares no components with its source.
 */
#include "engine/ui/ui_clone.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

void CopyGraphic(const Graphic& from, Graphic& to) {
    to.color = from.color;
    to.raycastTarget = from.raycastTarget;
    to.SetEnabled(from.Enabled());
}

void CopyComponents(const Object& from, Object& to) {
    // Each component goes to the first branch whose type matches, and one that matches none is
    // skipped. A new component type, or a new field on one of these, reaches copies only if it is
    // added here.
    for (const auto& c : from.Components()) {
        if (!ComponentAlive(c.get())) continue;
        if (auto* rt = dynamic_cast<const RectTransform*>(c.get())) {
            auto* copy = to.AddComponent<RectTransform>();
            copy->anchorMin = rt->anchorMin;
            copy->anchorMax = rt->anchorMax;
            copy->pivot = rt->pivot;
            copy->anchoredPosition = rt->anchoredPosition;
            copy->sizeDelta = rt->sizeDelta;
        } else if (auto* image = dynamic_cast<const Image*>(c.get())) {
            auto* copy = to.AddComponent<Image>();
            CopyGraphic(*image, *copy);
            copy->type = image->type;
            copy->fillAmount = image->fillAmount;
            copy->preserveAspect = image->preserveAspect;
            // The resolved sprite is passed along with its name; an image that has none leaves the
            // copy without one.
            if (image->Sprite()) copy->SetSprite(image->SpriteName(), *image->Sprite());
        } else if (auto* label = dynamic_cast<const Label*>(c.get())) {
            auto* copy = to.AddComponent<Label>();
            CopyGraphic(*label, *copy);
            copy->style = label->style;
            copy->autoSize = label->autoSize;
            copy->SetText(label->Text());
        } else if (auto* button = dynamic_cast<const Button*>(c.get())) {
            auto* copy = to.AddComponent<Button>();
            copy->interactable = button->interactable;
            copy->tintStates = button->tintStates;
            copy->normalTint = button->normalTint;
            copy->pressedTint = button->pressedTint;
            copy->disabledTint = button->disabledTint;
            copy->pressedScale = button->pressedScale;
            copy->action = button->action;
            copy->onClick = button->onClick;
        } else if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
            auto* copy = to.AddComponent<CanvasGroup>();
            copy->alpha = group->alpha;
            copy->interactable = group->interactable;
            copy->blocksRaycasts = group->blocksRaycasts;
        }
    }
}

Object* CloneInto(Engine& engine, const Object& from, Object* parent) {
    Object* to = engine.CreateUnderConstruction(from.name, parent);
    to->tag = from.tag;
    to->layer = from.layer;
    to->transform = from.transform;
    CopyComponents(from, *to);
    for (const auto& child : from.Children()) {
        Object* copy = CloneInto(engine, *child, to);
        // A child's own flag is copied, not its state in the hierarchy, so a child that is merely
        // under a hidden parent stays switched on in the copy.
        copy->SetActive(child->ActiveSelf());
    }
    return to;
}

}  // namespace

Object* CloneUi(const Object& source, Object* parent) {
    Engine& engine = source.GetEngine();
    Object* root = CloneInto(engine, source, parent);
    // The root's own flag is overridden here, since CloneInto leaves it to its caller. Finishing
    // comes last so that the copied values are already set by then.
    root->SetActive(true);
    engine.FinishConstruction(root);
    return root;
}

}  // namespace engine
