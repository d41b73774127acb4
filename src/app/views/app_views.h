#pragma once
// The app's own views, one line each (see framework/gui/view_list.h):
// handler, class, guiName, view file.
#include "framework/gui/view_list.h"

#define APP_VIEWS(X)                                                          \
    X(LoadingHandler, Loading, "Loading", "Loading")                          \
    X(LoadingAdsHandler, LoadingAdsPopup, "LoadingAdsPopup", "LoadingAdsPopup") \
    X(MessagePopupHandler, MessagePopup, "MessagePopup", "MessagePopup")

GFRAMEWORK_VIEW_HANDLERS(APP_VIEWS)
