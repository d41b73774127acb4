#pragma once
// The framework's components that scene files may name.
namespace engine {
class ComponentRegistry;
}

namespace GFramework {

void RegisterFrameworkComponents(engine::ComponentRegistry& registry);

}  // namespace GFramework
