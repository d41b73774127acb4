#pragma once
// The accessor of a scene manager of which one instance is wanted: Instance() gives
// the stored one, else the first live one in the loaded scenes, else a bare one on a
// new holder object "[@Type]" (logged as an error, since the scene should have had
// one). Keeping a manager across scene loads is not this class's business.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "framework/singleton/type_name.h"

#include <string>

template <class T> class SingletonMono : public engine::Component {
public:
    static engine::Ref<T> Instance() { return Lookup(true, true, true); }
    // As Instance, without the log line.
    static engine::Ref<T> instance() { return Lookup(true, true, false); }
    // Whether the stored reference is live; never searches or creates.
    static bool IsInstanceValid() { return engine::Engine::HasCurrent() && static_cast<bool>(singleton); }
    // With autoNew: search, else create (no log), ignoring the stored reference.
    // Without: the stored reference.
    static engine::Ref<T> GetInstance(bool autoNew) {
        if (!autoNew) return engine::Engine::HasCurrent() ? singleton : nullptr;
        return Lookup(false, true, false);
    }
    // Renames the holder object after the type.
    void Reset() { GetObject().name = std::string(T::TypeName()); }

    static std::string HolderName() { return "[@" + std::string(T::TypeName()) + "]"; }
    // Whether a holder made by Instance survives scene loads (only the variant
    // SingletonMonoDontDestroy says yes).
    static constexpr bool KeepsCreatedHolder() { return false; }

protected:
    static inline engine::Ref<T> singleton;

    // The holder is built before its component's callbacks run, so a manager that
    // asks for itself while waking finds itself instead of making another.
    static T* CreateHolder(bool keepAcrossLoads) {
        engine::Engine& engine = engine::Engine::Current();
        engine::Object* holder = engine.CreateUnderConstruction(HolderName());
        T* made = holder->AddComponent<T>();
        singleton = made;
        engine.FinishConstruction(holder);
        if (keepAcrossLoads && holder->IsAlive()) engine.DontDestroyOnLoad(holder);
        return made;
    }

private:
    static engine::Ref<T> Lookup(bool useStored, bool create, bool logCreation) {
        static_assert(GFramework::NamedType<T>, "a singleton type names itself with GFRAMEWORK_TYPE_NAME");
        if (!engine::Engine::HasCurrent()) return nullptr;
        if (useStored && singleton) return singleton;
        if (T* found = engine::Engine::Current().FindComponent<T>()) {
            singleton = found;
            return singleton;
        }
        if (!create) return nullptr;
        CreateHolder(T::KeepsCreatedHolder());
        if (logCreation) engine::Log::Error("check:: {}", HolderName());
        return singleton;
    }
};
