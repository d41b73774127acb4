#pragma once
// Builds a view file into a scene object, for overlays that belong to a scene
// rather than to the view manager (the match's head-up display, its tutorial
// overlay). Written in a scene file as <SceneView view="UIGamePlay"/>; the view
// is built with the scene, so its class is there before any callback runs.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"

#include <string>

namespace engine {
class ComponentRegistry;
}

#define SCENE_VIEW_FIELDS(F)    \
    F(std::string, view)        \
    F(bool, active, true)

class SceneView : public engine::Component {
public:
    ENGINE_FIELDS(SceneView, SCENE_VIEW_FIELDS)

    // Builds the view under this object; false (logged with file and line) when
    // the view does not load.
    bool Build();
    engine::Object* Root() const { return root_.Get(); }
    // The view's class component.
    template <class T> T* View() const { return root_ ? root_->GetComponent<T>() : nullptr; }
    // The first scene view of class T in the running scenes, shown or not.
    template <class T> static T* Find(engine::Engine& engine) {
        for (SceneView* host : engine.FindComponents<SceneView>())
            if (T* view = host->View<T>()) return view;
        return nullptr;
    }

    bool WantsUpdate() const override { return false; }
    static void Register(engine::ComponentRegistry& registry);

private:
    engine::Ref<engine::Object> root_;
};
