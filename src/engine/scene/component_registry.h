#pragma once
// Component classes by name, for scene files: an explicit registration list fills
// it at start (self-registering statics would be dropped by the linker).
#include "engine/core/object.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

using Attributes = std::map<std::string, std::string>;

class ComponentRegistry {
public:
    // Adds a T and applies the element's attributes to it (before its callbacks run).
    using Factory = std::function<Component*(Object&, const Attributes&)>;
    static ComponentRegistry& Get();

    template <class T> void Register(const std::string& name, std::function<void(T&, const Attributes&)> configure = {}) {
        factories_[name] = [configure](Object& o, const Attributes& a) -> Component* {
            T* c = o.AddComponent<T>();
            if (configure) configure(*c, a);
            return c;
        };
    }
    bool Has(const std::string& name) const { return factories_.count(name) > 0; }
    Component* Create(const std::string& name, Object& on, const Attributes& attributes) const;

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
