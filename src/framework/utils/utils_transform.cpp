#include "framework/utils/utils.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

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
