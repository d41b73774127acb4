/*
 * Looks component factories up by name in one registry shared by the whole program; an unknown
 * name gives null, which SceneBuilder reports as an error.
 */
#include "engine/scene/component_registry.h"

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

Component* ComponentRegistry::Create(const std::string& name, Object& on, const Attributes& attributes) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second(on, attributes);
}

}  // namespace engine
