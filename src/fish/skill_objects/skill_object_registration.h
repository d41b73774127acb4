#pragma once
// The skill objects' components, for templates to name, and their templates (one
// pool each, of the same name), for the pools to build from.
#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
}
class TemplateCatalog;

namespace SkillObjects {

// The pool and template names: "dartFloating", "dartForward", ...
const std::vector<std::string>& Names();
void Register(engine::ComponentRegistry& registry, TemplateCatalog& catalog);

}  // namespace SkillObjects
