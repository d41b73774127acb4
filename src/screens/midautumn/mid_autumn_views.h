#pragma once
// The views of the Mid-Autumn event, one line each (see framework/gui/view_list.h):
// the pass, its lantern ticket, the welcome and the end gift.
#include "framework/gui/view_list.h"

#define MID_AUTUMN_VIEWS(X)                                                                        \
    X(MidAutumnEventHandler, MidAutumnEvent, "MidAutumnEvent", "MidAutumnEvent")                   \
    X(MidAutumnTicketPopupHandler, MidAutumnTicketPopup, "MidAutumnTicketPopup", "MidAutumnTicketPopup") \
    X(WelcomeMidAntumnHandler, WelcomeMidAntumn, "WelcomeMidAntumn", "WelcomeMidAntumn")           \
    X(EndMidAutumnHandler, EndMidAutumn, "EndMidAutumn", "EndMidAutumn")

GFRAMEWORK_VIEW_HANDLERS(MID_AUTUMN_VIEWS)

// Registers the views of the list and the components of their cells.
void RegisterMidAutumnViews();
