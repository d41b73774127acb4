#pragma once
// The views of the Christmas pass, one line each (see framework/gui/view_list.h):
// the pass screen, its ticket popup and the overlay that points at the result
// widget's pass button.
#include "framework/gui/view_list.h"

#define XMAS_PASS_VIEWS(X)                                                                              \
    X(XmasEventHandler, XmasEvent, "XmasEvent", "XmasEvent")                                            \
    X(XmasTicketHandler, XmasTicket, "XmasTicket", "XmasTicket")                                        \
    X(BattlePassXmasTutorialHandler, BattlePassXmasTutorial, "BattlePassXmasTutorial", "BattlePassXmasTutorial")

GFRAMEWORK_VIEW_HANDLERS(XMAS_PASS_VIEWS)

// Registers the views of the list and the pass's cells, flags and result widget.
void RegisterXmasPassViews();
