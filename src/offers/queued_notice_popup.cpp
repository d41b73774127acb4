/*
 * Closes the popup its button belongs to through the GUI queue. The popup does not store its own
 * id.
 */
#include "offers/queued_notice_popup.h"

#include "app/game_service.h"
#include "engine/core/engine.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

void QueuedNoticePopup::Bind(engine::Binder& bind) { bind.Action("OnCloseClicked", &QueuedNoticePopup::OnCloseClicked); }

void QueuedNoticePopup::OnCloseClicked() {
    if (auto* game = engine::Engine::HasCurrent() ? engine::Engine::Current().FindComponent<GameService>() : nullptr)
        game->PlayBtnPress();
    auto gui = GUIManagerBase::instance();
    if (!gui) return;
    // The manager is asked id by id which one is this object, and the first match ends the search.
    for (int id = 0; id < GUIName::Count; ++id)
        if (gui->IsGUI(id, this)) return gui->HideGUIQueue(id);
}
