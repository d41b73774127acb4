/*
 * Expands the endless view list into registrations; each listed view's header must be included
 * here.
 */
#include "screens/endless/endless_views.h"

#include "screens/endless/bonus_mini_fish_popup.h"
#include "screens/endless/end_game_endless.h"
#include "screens/endless/endless_tutorial.h"
#include "screens/endless/timeout_popup.h"

void RegisterEndlessViews() { GFRAMEWORK_REGISTER_VIEWS(ENDLESS_VIEWS) }
