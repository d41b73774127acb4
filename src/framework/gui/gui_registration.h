#pragma once
// The view framework's components for scene and view files.
namespace engine {
class ComponentRegistry;
}

namespace GFramework::GUI {

// "GUIManager" for the menu scene and "GUIAnimation" for view elements.
void RegisterViewFramework(engine::ComponentRegistry& registry);

}  // namespace GFramework::GUI
