#pragma once
// The view framework's components for scene and view files.
namespace engine {
class ComponentRegistry;
}

namespace GFramework::GUI {

// "GUIManager" for the menu scene, "GUIAnimation" for view elements, and the
// framework's own view and handler classes.
void RegisterViewFramework(engine::ComponentRegistry& registry);

}  // namespace GFramework::GUI
