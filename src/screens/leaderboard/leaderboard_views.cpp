/*
 * Registers the popup's view apart from the component classes named in markup; RankColors is the
 * one that comes with its own attribute reader, RankColors::Read.
 */
#include "screens/leaderboard/leaderboard_views.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "screens/leaderboard/leaderboard_data.h"
#include "screens/leaderboard/leaderboard_popup.h"

void RegisterLeaderboardViews() { GFRAMEWORK_REGISTER_VIEWS(LEADERBOARD_VIEWS) }

void RegisterLeaderboardClasses(engine::ComponentRegistry& registry) {
    engine::ViewRegistry::Register<LeaderboardData>("LeaderboardData");
    registry.Register<RankColors>("RankColors", RankColors::Read);
}
