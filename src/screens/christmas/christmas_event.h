#pragma once
// The older Christmas level track. Of it the game has only its day count so
// far: the days since the player first met the event, which the booster pack
// reports with its purchase. The track's screen and its buttons come later.
#include "framework/gui/gui_base.h"

class ChristmasEvent : public GFramework::GUI::GUIBase {
public:
    // Fractional days since the date stored under "DAY_USER_PLAYED_CHRISTMAS_EVENT";
    // the first reading stores today and counts from this moment.
    static double DayUserPlayedChristmasEvent();
};
