/*
 * Expands the shared view table to register the views it lists.
 */
#include "screens/waiting_items/waiting_item_views.h"

#include "screens/waiting_items/popup_receive_item_waiting.h"

void RegisterWaitingItemViews() { GFRAMEWORK_REGISTER_VIEWS(WAITING_ITEM_VIEWS) }
