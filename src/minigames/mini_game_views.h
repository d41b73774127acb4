#pragma once
// The views of the mini games' shell, one line each (see framework/gui/view_list.h):
// handler, class, guiName, view file.
#include "framework/gui/view_list.h"

#define MINI_GAME_VIEWS(X)                                                                          \
    X(OfferPlayMiniGameHandler, OfferPlayMiniGame, "OfferPlayMiniGame", "OfferPlayMiniGame")        \
    X(OfferMiniGameRewardHandler, OfferMiniGameReward, "OfferMiniGameReward", "OfferMiniGameReward") \
    X(OfferRetryMiniGameHandler, OfferRetryMiniGame, "OfferRetryMiniGame", "OfferRetryMiniGame")

GFRAMEWORK_VIEW_HANDLERS(MINI_GAME_VIEWS)

// The retry popup's handler under the name its callers know.
using OfferRetryMiniGameGandler = OfferRetryMiniGameHandler;

namespace engine {
class ComponentRegistry;
}

// Registers the shell's views and every mini game's scene and view classes.
void RegisterMiniGameClasses(engine::ComponentRegistry& scene);
