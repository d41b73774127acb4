#pragma once
// The lucky draw's view, one line (see framework/gui/view_list.h).
#include "framework/gui/view_list.h"

#define LUCKY_DRAW_VIEWS(X) X(LuckydrawHandler, Luckydraw, "Luckydraw", "Luckydraw")

GFRAMEWORK_VIEW_HANDLERS(LUCKY_DRAW_VIEWS)

// Registers the view and its sectors.
void RegisterLuckyDrawViews();
