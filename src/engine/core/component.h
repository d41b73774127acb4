#pragma once
// Behaviour attached to an object. The engine calls, in frame order: OnCreated
// (once, when first active), OnEnabled / OnDisabled (each time its activity
// changes), OnFirstFrame (before its first update), Update, LateUpdate,
// FixedUpdate, OnPause and OnDestroyed. Routines started here are owned here.
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

#include <cstdint>
#include <string>

namespace engine {

class Object;
class Engine;

// What the engine has learnt of a component type: which of the per-frame
// callbacks its instances leave as the base's, which does nothing. The base
// versions note it when they run, so the engine stops calling them on every
// instance of that type.
struct ComponentType {
    bool update = true;
    bool lateUpdate = true;
    bool fixedUpdate = true;
};

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    Object& GetObject() const { return *object_; }
    Object* ObjectPtr() const { return object_; }
    Engine& GetEngine() const;
    std::uint64_t Id() const { return id_; }
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const;

    // Routines: Start(&T::Member, args...) runs the member at once up to its first
    // wait. An inactive component starts nothing and gets an empty handle.
    template <class T, class... P, class... A>
    RoutineHandle Start(Routine (T::*member)(P...), A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        if (!CanStartRoutine()) return {};
        return AdoptRoutine((static_cast<T*>(this)->*member)(std::forward<A>(args)...));
    }
    void Stop(RoutineHandle handle);
    void StopAllRoutines();

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    // The base versions do nothing but note that the type has none of its own; an
    // override never calls them.
    virtual void Update() {
        if (type_) type_->update = false;
    }
    virtual void LateUpdate() {
        if (type_) type_->lateUpdate = false;
    }
    virtual void FixedUpdate() {
        if (type_) type_->fixedUpdate = false;
    }
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnPause(bool paused) {}

    // Which per-frame callbacks this type uses; the engine skips the rest.
    virtual bool WantsUpdate() const { return true; }

private:
    friend class Object;
    friend class Engine;
    bool CanStartRoutine() const;
    RoutineHandle AdoptRoutine(Routine routine);

    Object* object_ = nullptr;
    ComponentType* type_ = nullptr;  // shared by every instance of its dynamic type
    std::uint64_t id_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledCalled_ = false;  // OnEnabled delivered and not yet undone
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
