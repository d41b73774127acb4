#include "framework/gui/gui_base.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "framework/gui/gui_handler_base.h"
#include "framework/gui/gui_manager_base.h"
#include "engine/ui/button.h"

namespace GFramework::GUI {

bool GUIBase::Show(const GUIParams& parameters) {
    if (!handler) return false;
    selfHide = false;
    // Registered once, however often Show runs (a direct Show, a reversed hide).
    if (!backKeyHandler_ || !onBackKeyAndroid.Contains(backKeyHandler_))
        backKeyHandler_ = onBackKeyAndroid.Add(this, [this] { OnBackKeyAndroid(); });
    return handler->Show(parameters);
}

void GUIBase::Hide(const GUIParams& parameters) {
    if (!handler) return;
    selfHide = true;
    if (backKeyHandler_) onBackKeyAndroid.Remove(backKeyHandler_);
    backKeyHandler_ = 0;
    handler->Hide(parameters);
}

void GUIBase::Update() { CheckBackKeyAndroid(); }

void GUIBase::CheckBackKeyAndroid() {
    if (!GetEngine().Input().BackPressed() || !handler) return;
    auto manager = GUIManagerBase::instance();
    if (manager && manager->IsGUIOnTop(handler->guiName)) onBackKeyAndroid.Invoke();
}

void GUIBase::AddActionToAllButton(std::function<void()> action) {
    std::vector<engine::Button*> buttons;
    GetObject().GetComponentsInChildren(buttons, true);
    for (engine::Button* b : buttons) b->onClick.Add(this, action);
}

void GUIBase::CheckScale() {
    // The canvas scales by the smaller of width and height against the reference
    // (a landscape game), so there is nothing to switch here.
}

}  // namespace GFramework::GUI
