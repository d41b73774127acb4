/*
 * Implements the scene tree's node: moving it among siblings and parents, switching its activity,
 * attaching components and combining transforms up the parent chain. The list holding a node owns
 * it, so a move takes the unique_ptr out of one place and puts it in another. Operations that may
 * change activity measure it beforehand and tell the engine only if the result differs.
 */
#include "engine/core/object.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

bool ComponentAlive(const Component* c) { return c->IsAlive(); }

Object::Object(Engine& engine, std::string objectName) : name(std::move(objectName)), engine_(&engine) {}
Object::~Object() = default;

int Object::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots;
    int from = SiblingIndex();
    if (from < 0) return;
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (to == from) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and inserts
    // at the end, giving B, C, A.
    list.insert(list.begin() + to, std::move(self));
}

void Object::SetParent(Object* parent) {
    if (parent == parent_ || parent == this) return;
    // Read before the move, since the old chain of parents decides it.
    bool was = ActiveInHierarchy();
    auto& from = parent_ ? parent_->children_ : scene_->roots;
    std::unique_ptr<Object> self;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            self = std::move(*it);
            from.erase(it);
            break;
        }
    }
    if (!self) return;
    // A node that becomes a root stays in its own scene, unless that scene is persistent or
    // absent; then it joins the active one.
    Scene* target = parent ? parent->scene_ : (scene_ && !scene_->persistent ? scene_ : engine_->ActiveScene());
    parent_ = parent;
    std::function<void(Object*)> setScene = [&](Object* n) {
        n->scene_ = target;
        for (auto& ch : n->children_) setScene(ch.get());
    };
    // Each node stores its scene, so the whole subtree must be updated, not just its top.
    setScene(this);
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        target->roots.push_back(std::move(self));
    PropagateActivity(was);
}

Object* Object::Find(const std::string& childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

Object* Object::FindDeep(const std::string& childName) const {
    for (auto& c : children_) {
        if (c->name == childName) return c.get();
        // A child's subtree is searched before the next sibling, so a deep match under the first
        // child wins over a second child of that name.
        if (auto* f = c->FindDeep(childName)) return f;
    }
    return nullptr;
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return IsAlive();
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    PropagateActivity(was);
}

void Object::PropagateActivity(bool wasActive) {
    if (constructing_ || destroying_) return;
    if (wasActive != ActiveInHierarchy()) engine_->Refresh(this);
}

void Object::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    ++componentsVersion_;
    engine_->Register(raw);
    // During construction the refresh is held back; the component is registered all the same.
    if (!constructing_) engine_->RefreshComponent(raw);
}

void Object::FinishConstruction() { engine_->FinishConstruction(this); }

glm::mat4 Object::WorldMatrix() const {
    glm::mat4 m = transform.LocalMatrix();
    // Each parent multiplies from the left, so the node's own transform applies first and the
    // root's last.
    for (const Object* p = parent_; p; p = p->parent_) m = p->transform.LocalMatrix() * m;
    return m;
}

glm::vec3 Object::WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }

void Object::SetWorldPosition(const glm::vec3& p) {
    if (!parent_) {
        transform.localPosition = p;
        return;
    }
    // Takes the world point into the parent's space, where localPosition is measured.
    glm::mat4 inv = glm::inverse(parent_->WorldMatrix());
    transform.localPosition = glm::vec3(inv * glm::vec4(p, 1));
}

glm::vec3 Object::LossyScale() const {
    glm::vec3 s = transform.localScale;
    // Scales multiply axis by axis with rotation ignored, so below a rotated, unevenly scaled
    // parent this only approximates the true scale.
    for (const Object* p = parent_; p; p = p->parent_) s *= p->transform.localScale;
    return s;
}

}  // namespace engine
