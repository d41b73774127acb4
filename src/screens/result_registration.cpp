/*
 * Ties the result screens' classes to the names that scene and view files use, two through the
 * scene registry passed in and three through the static view registry.
 */
#include "screens/result_registration.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "screens/callback_offer_progression_endgame.h"
#include "screens/collect_progression_endgame.h"
#include "screens/gui_end_game_head_item.h"
#include "screens/gui_waiting_unlock_item.h"
#include "screens/switch_progression_xmas.h"

void RegisterResultClasses(engine::ComponentRegistry& scene) {
    // The string is the name looked up, so a renamed class can keep its old string.
    scene.Register<CallbackOfferProgressionEndgame>("CallbackOfferProgressionEndgame");
    scene.Register<CollectProgressionEndgame>("CollectProgressionEndgame");
    engine::ViewRegistry::Register<SwitchProgressionXmas>("SwitchProgressionXmas");
    engine::ViewRegistry::Register<GUI_WaitingUnlockItem>("GUI_WaitingUnlockItem");
    engine::ViewRegistry::Register<GUI_EndGameHeadItem>("GUI_EndGameHeadItem");
}
