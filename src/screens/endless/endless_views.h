#pragma once
// The views of the endless mode, one line each (see framework/gui/view_list.h):
// its explanations, its companion popup, the time-out offer and its result screen.
#include "framework/gui/view_list.h"

#define ENDLESS_VIEWS(X)                                                                      \
    X(EndlessTutorialHandler, EndlessTutorial, "EndlessTutorial", "EndlessTutorial")          \
    X(BonusMiniFishHandler, BonusMiniFishPopup, "BonusMiniFishPopup", "BonusMiniFishPopup")   \
    X(TimeoutHandler, Timeout, "Timeout", "Timeout")                                          \
    X(EndGameEndlessHandler, EndGameEndless, "EndGameEndless", "EndGameEndless")

GFRAMEWORK_VIEW_HANDLERS(ENDLESS_VIEWS)

// Registers every view of the list.
void RegisterEndlessViews();
