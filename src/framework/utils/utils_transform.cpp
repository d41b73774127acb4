/*
 * Resets and copies transforms, and applies a layer or mask setting to an object with its whole
 * subtree. GetAllChilds leaves out the starting object, so SetLayerAllChild and SetVisibleAllchild
 * each handle that one themselves. The list it returns holds plain pointers that own nothing.
 */
#include "framework/utils/utils.h"

#include "engine/animation/line_trail.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/renderer_2d.h"

namespace {

void CollectDescendants(const engine::Object& t, std::vector<engine::Object*>& out) {
    for (auto& child : t.Children()) {
        out.push_back(child.get());
        CollectDescendants(*child, out);
    }
}

}  // namespace

void Utils::ResetTransform(engine::Object& t) {
    t.transform.localPosition = glm::vec3(0);
    t.transform.localScale = glm::vec3(1);
    t.transform.localEulerAngles = glm::vec3(0);
}

// The copied values are relative to the parent, so under a different parent the target can end up
// elsewhere in the world.
void Utils::CloneTransform(engine::Object& target, const engine::Object& source) { target.transform = source.transform; }

void Utils::CopyRectTransform(engine::RectTransform& mTransform, const engine::RectTransform& targetTransform) {
    mTransform.anchorMin = targetTransform.anchorMin;
    mTransform.anchorMax = targetTransform.anchorMax;
    mTransform.anchoredPosition = targetTransform.anchoredPosition;
    mTransform.sizeDelta = targetTransform.sizeDelta;
}

std::vector<engine::Object*> Utils::GetAllChilds(const engine::Object& t) {
    std::vector<engine::Object*> out;
    CollectDescendants(t, out);
    return out;
}

void Utils::SetLayerAllChild(engine::Object& go, const std::string& layerName, bool alls) {
    go.layer = layerName;
    for (engine::Object* child : GetAllChilds(go)) child->layer = layerName;
}

void Utils::SetVisibleAllchild(engine::Object& go, bool alls) {
    if (!alls) return;
    std::vector<engine::Object*> all = GetAllChilds(go);
    all.insert(all.begin(), &go);
    // Each component is tested, since an object may carry several renderers; the second cast keeps
    // LineTrail out although it passes as a Renderer2D.
    for (engine::Object* o : all)
        for (auto& c : o->Components())
            if (auto* r = dynamic_cast<engine::Renderer2D*>(c.get()); r && !dynamic_cast<engine::LineTrail*>(r))
                r->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
}
