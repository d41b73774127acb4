#pragma once
// Keeps the first object of each name across scene loads and removes later objects
// of the same name as soon as they wake. Each derived type has its own name map, so
// that two kinds of marker never remove each other's objects.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

#include <map>
#include <string>

namespace GFramework {

template <class Derived> class KeepFirstByName : public engine::Component {
public:
    void OnCreated() override {
        engine::Object& self = GetObject();
        if (self.IsRoot()) GetEngine().DontDestroyOnLoad(&self);
        auto it = cache.find(self.name);
        // An entry whose object has gone (a finished engine, say) no longer counts.
        if (it != cache.end() && it->second) {
            GetEngine().Destroy(&self);
            return;
        }
        cache[self.name] = engine::Ref<engine::Object>(&self);
    }

    bool WantsUpdate() const override { return false; }

    static inline std::map<std::string, engine::Ref<engine::Object>> cache;
};

}  // namespace GFramework
