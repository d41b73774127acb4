#pragma once
// The views of online play, one line each (see framework/gui/view_list.h):
// handler, class, guiName, view file.
#include "framework/gui/view_list.h"

#define ONLINE_VIEWS(X)                                                                  \
    X(LobbyHandler, LobbyScreen, "Lobby", "LobbyScreen")                                 \
    X(RoomHandler, RoomScreen, "Room", "RoomScreen")                                     \
    X(WaitingToPlayHandler, WaitingToPlayPopup, "WaitingToPlay", "WaitingToPlayPopup")   \
    X(ChangeRegionHandler, ChangeRegionPopup, "ChangeRegion", "ChangeRegionPopup")

GFRAMEWORK_VIEW_HANDLERS(ONLINE_VIEWS)

// Registers every view of the list and the online components.
void RegisterOnlineViews();
