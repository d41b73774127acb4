/*
 * Instantiates the named view under its own object and keeps a reference to the root. Registration
 * applies the attributes first and then builds, so a bad field, an empty name or a view that does
 * not load ends in an exception while the element is being set up.
 */
#include "framework/components/scene_view.h"

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/utils/field_attributes.h"

#include <stdexcept>

bool SceneView::Build() {
    // A repeated call succeeds without making a second copy.
    if (root_) return true;
    engine::Object* made = engine::UiSystem::Get(GetEngine()).Library().InstantiateView(view, &GetObject(), active);
    root_ = made;
    return made != nullptr;
}

void SceneView::Register(engine::ComponentRegistry& registry) {
    registry.Register<SceneView>("SceneView", [](SceneView& c, const engine::Attributes& a) {
        std::string problems = GFramework::ApplyFieldAttributes(c, a, "SceneView");
        if (!problems.empty()) throw std::invalid_argument(problems);
        if (c.view.empty()) throw std::invalid_argument("SceneView needs a view");
        if (!c.Build()) throw std::invalid_argument("the view '" + c.view + "' does not load");
    });
}
