#include "screens/ocean/map_relic_message.h"

#include "app/game_service.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"

void MapRelicMessage::Bind(engine::Binder& bind) { bind.Action("OnCloseClicked", &MapRelicMessage::OnCloseClicked); }

void MapRelicMessage::OnBackKeyAndroid() { OnCloseClicked(); }

void MapRelicMessage::OnCloseClicked() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    if (auto gui = GFramework::GUI::GUIManagerBase::instance())
        gui->HideGUIQueue(GFramework::GUI::GUIName::GUI_MapRelicMessageHandler);
}
