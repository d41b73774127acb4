#pragma once
// The view manager's singleton rule: the first manager to wake is kept (and, as a
// root object, kept across scene loads); any later one removes itself at once, and
// after every scene load the kept one removes whatever duplicates remain.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace GFramework::GUI {

template <class T> class SingletonMono : public engine::Component {
public:
    // The stored manager, else the first live one in the loaded scenes; never creates one.
    static engine::Ref<T> instance() {
        if (!engine::Engine::HasCurrent()) return nullptr;
        if (!singleton)
            if (T* found = engine::Engine::Current().FindComponent<T>()) singleton = found;
        return singleton;
    }

    // Overrides call this first.
    void OnCreated() override {
        T* self = static_cast<T*>(this);
        engine::Engine& engine = GetEngine();
        if (!singleton || singleton.Get() == self) {
            singleton = self;
            if (GetObject().IsRoot()) engine.DontDestroyOnLoad(&GetObject());
        } else {
            engine.Destroy(&GetObject());
        }
        levelLoaded_ = engine.SceneLoaded().Add(
            this, [this](engine::Scene& scene, engine::LoadMode mode) { OnEventLevelWasLoaded(scene, mode); });
    }

    // Overrides call this too.
    void OnDestroyed() override { GetEngine().SceneLoaded().Remove(levelLoaded_); }

    virtual void OnEventLevelWasLoaded(engine::Scene& scene, engine::LoadMode mode) {
        engine::Engine& engine = GetEngine();
        for (T* other : engine.FindComponents<T>())
            if (other != singleton.Get()) engine.Destroy(&other->GetObject());
    }

protected:
    static inline engine::Ref<T> singleton;

private:
    engine::CallbackId levelLoaded_ = 0;
};

}  // namespace GFramework::GUI
