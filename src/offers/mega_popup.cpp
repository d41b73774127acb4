#include "offers/mega_popup.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void MegaPopup::Bind(engine::Binder& bind) { bind.Action("OnCloseClick", &MegaPopup::OnCloseClick); }

bool MegaPopup::Show(const GFramework::GUI::GUIParams& parameters) {
    // A record of another kind clears the last one; no parameters keep it.
    if (!parameters.empty()) {
        const Data* given = GFramework::GUI::FirstParam<Data>(parameters);
        data = given ? std::optional<Data>(*given) : std::nullopt;
    }
    return GUIBase::Show(parameters);
}

void MegaPopup::OnCloseClick() {
    if (auto* game = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameService>() : nullptr)
        game->PlayBtnPress();
    if (auto gui = GUIManagerBase::instance()) gui->HideGUIQueue(GUIName::GUI_MegaPopupHandler);
    if (data && data->_onClose) data->_onClose(true);
}
