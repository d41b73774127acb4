#pragma once
// The weekly leaderboard's view, one line (see framework/gui/view_list.h): the
// popup with the week's top records, the player's own row and the countdown.
#include "framework/gui/view_list.h"

namespace engine {
class ComponentRegistry;
}

#define LEADERBOARD_VIEWS(X) X(LeaderboardHandler, LeaderboardPopup, "LeaderboardPopup", "LeaderboardPopup")

GFRAMEWORK_VIEW_HANDLERS(LEADERBOARD_VIEWS)

// Registers the popup and the classes its file and its row template name.
void RegisterLeaderboardViews();
void RegisterLeaderboardClasses(engine::ComponentRegistry& registry);
