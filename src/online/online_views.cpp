/*
 * Turns the ONLINE_VIEWS list into registrations, using the view classes included here.
 */
#include "online/online_views.h"

#include "online/change_region_popup.h"
#include "online/lobby_screen.h"
#include "online/room_screen.h"
#include "online/waiting_to_play_popup.h"

void RegisterOnlineViews() { GFRAMEWORK_REGISTER_VIEWS(ONLINE_VIEWS) }
