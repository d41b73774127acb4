#pragma once
// The views of the older Christmas track, one line each (see framework/gui/view_list.h).
#include "framework/gui/view_list.h"

#define XMAS_TRACK_VIEWS(X)                                                                                \
    X(ChristmasEventHandler, ChristmasEvent, "ChristmasEvent", "ChristmasEvent")                           \
    X(ChristmasTicketPopupHandler, ChrismasTicketPopup, "ChrismasTicketPopup", "ChrismasTicketPopup")      \
    X(ChristmasHappyPopupHandler, ChrismasHappyPopup, "ChrismasHappyPopup", "ChrismasHappyPopup")          \
    X(OfferEnergyHandler, OfferEnergyPopup, "OfferEnergyPopup", "OfferEnergyPopup")                        \
    X(BuyIAPSuccessPopupHandler, BuyIAPSuccessPopup, "BuyIAPSuccessPopup", "BuyIAPSuccessPopup")

GFRAMEWORK_VIEW_HANDLERS(XMAS_TRACK_VIEWS)

// Registers the views of the list and the track's cell.
void RegisterXmasTrackViews();
