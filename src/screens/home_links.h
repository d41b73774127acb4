#pragma once
// What the home screen asks of the screens and offers that other parts of the game
// own (the ocean map, the offer popups, the rating schedule, the shop), gathered in
// one place. A view that is not in the build is never queued: the popup queue
// would wait for it for good.
#include "engine/core/event.h"
#include "framework/gui/gui_types.h"

namespace HomeLinks {

bool InBuild(int view);
// Queues the view when it is in the build; false when it is not.
bool Queue(int view, const GFramework::GUI::GUIParams& parameters = {});

// The ocean map is on and the tutorial of its newest map is not done.
bool OceanTutorialDue();
// Opens the ocean map in its home placement.
void OpenOceanMap();
// The shop on a tab, with the home screen's way back.
void OpenShop(int tab, engine::Callback<> onHome);

// The relic map's first-time blade chooser, when that map is chosen and new.
void CheckPopUpTutorialRelic();
// The newbie pack in its discount form, once a run, while that pack is not owned.
void ShowWelcomeNewbieInHome();
// The Mid-Autumn end gift, once, for owners of the discount ticket.
void GiftEndMidAutumn();
// Whether the relic map's Play goes on to a match by itself.
bool IsCanPlayGame();
// The pay-user check: a first purchase marks a paying player and queues the
// diamond gift, which stays due until it is claimed.
void CheckPayUser();
// Asks the rating schedule (asking moves it on).
bool IsShowRate();

}  // namespace HomeLinks
