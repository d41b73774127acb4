/*
 * Keeps the views in one macro table, expanded here for their handlers and in
 * RegisterWaitingItemViews for their registration, so a new line in it reaches both.
 */
#pragma once
// The waiting-unlock items' views, one line each (see framework/gui/view_list.h).
#include "framework/gui/view_list.h"

#define WAITING_ITEM_VIEWS(X)                                                                                   \
    X(PopupReceiveItemWaitingHandler, PopupReceiveItemWaiting, "PopupReceiveItemWaiting", "PopupReceiveItemWaiting") \
    X(TutorialItemWaitingHandler, TutorialItemWaiting, "TutorialItemWaiting", "TutorialItemWaiting")

GFRAMEWORK_VIEW_HANDLERS(WAITING_ITEM_VIEWS)

void RegisterWaitingItemViews();
