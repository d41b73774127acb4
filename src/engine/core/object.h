#pragma once
// A node of the scene tree: name, tag, layer, transform, components and children.
// Parents own their children; scenes own their roots. Destroy announces the death
// at once and frees the memory at the end of the frame.
#include "engine/core/ref.h"
#include "engine/core/transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Engine;
struct Scene;

bool ComponentAlive(const Component* c);

class Object final : public Tracked {
public:
    std::string name;
    std::string tag = "Untagged";
    std::string layer = "Default";
    Transform transform;

    ~Object() override;

    // Tree
    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    Object* Child(std::size_t i) const { return children_[i].get(); }
    int SiblingIndex() const;
    // Moves this object to a place among its siblings (clamped to the last place);
    // rows and grids lay children out in this order.
    void SetSiblingIndex(int index);
    // Moves this object under a new parent (null: a root of its scene), keeping
    // its local transform.
    void SetParent(Object* parent);
    Object* Find(const std::string& childName) const;     // direct child by name
    Object* FindDeep(const std::string& childName) const; // any descendant, depth first
    Scene* GetScene() const { return scene_; }
    bool IsRoot() const { return parent_ == nullptr; }

    // Activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Components
    template <class T, class... A> T* AddComponent(A&&... a) {
        auto c = std::make_unique<T>(std::forward<A>(a)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(c.get())) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->activeSelf_) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && ComponentAlive(c.get())) out.push_back(t);
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf_) ch->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Changes whenever a component is added or destroyed, so that what was found
    // among the components can be kept until the list changes.
    std::uint32_t ComponentsVersion() const { return componentsVersion_; }

    // World placement
    glm::mat4 WorldMatrix() const;
    glm::vec3 WorldPosition() const;
    void SetWorldPosition(const glm::vec3& p);
    glm::vec3 LossyScale() const;

    Engine& GetEngine() const { return *engine_; }
    bool Constructing() const { return constructing_; }

private:
    friend class Engine;
    friend class Component;
    Object(Engine& engine, std::string objectName);
    void Attach(std::unique_ptr<Component> c);
    void PropagateActivity(bool wasActive);
    void FinishConstruction();

    Engine* engine_;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t componentsVersion_ = 0;
    bool activeSelf_ = true;
    bool constructing_ = false;
    bool destroying_ = false;
};

}  // namespace engine
