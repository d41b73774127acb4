/*
 * Passes the chosen blade to the save, the tutorial overlay and analytics. Bind must run first,
 * since it supplies both the id and the overlay.
 */
#include "screens/ocean/button_relic_control.h"

#include "app/game_service.h"
#include "engine/core/object.h"
#include "engine/ui/xml/binder.h"
#include "save/user_data_service.h"
#include "screens/ocean/ocean_tutorial.h"
#include "services/analytics/analytic_service.h"

void ButtonRelicControl::Bind(engine::Binder& bind) {
    id = GetObject().name;
    // The overlay holding this choice.
    for (engine::Object* o = GetObject().Parent(); o && !oceanTutorial; o = o->Parent())
        if (auto* t = o->GetComponent<OceanTutorial>()) oceanTutorial = t;
    bind.Action("onClickChoseBlade", &ButtonRelicControl::onClickChoseBlade);
}

void ButtonRelicControl::onClickChoseBlade() {
    if (auto game = GameService::instance()) game->PlayBtnPress();
    // The trial is started in the save before the tutorial moves on.
    if (auto service = UserDataService::instance()) service->StartRelicTutorial(id);
    if (oceanTutorial) oceanTutorial->Step6MapRelic();
    if (auto analytics = AnalyticService::instance()) analytics->GameRelicWeaponTutorial(id);
}
