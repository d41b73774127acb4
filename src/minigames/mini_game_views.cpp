/*
 * Enters the popup views, their animation callback components and the win-lose controller under
 * fixed string names, which must match the names used to look them up, then passes the scene
 * registry on to game 1 for its own classes.
 */
#include "minigames/mini_game_views.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "minigames/game1/game1_registration.h"
#include "minigames/offer_mini_game_reward.h"
#include "minigames/offer_play_mini_game.h"
#include "minigames/offer_retry_mini_game.h"
#include "minigames/ui_win_lose_controller.h"

void RegisterMiniGameClasses(engine::ComponentRegistry& scene) {
    GFRAMEWORK_REGISTER_VIEWS(MINI_GAME_VIEWS)
    scene.Register<CallbackOfferPlayMiniGame>("CallbackOfferPlayMiniGame");
    scene.Register<CallbackOfferMiniGameReward>("CallbackOfferMiniGameReward");
    scene.Register<CallbackOfferRetryMiniGame>("CallbackOfferRetryMiniGame");
    engine::ViewRegistry::Register<UI_Win_Lose_Controller>("UI_Win_Lose_Controller");
    RegisterMiniGame1Classes(scene);
}
