/*
 * Registers the track's row cell by its name, then the views named in the header's list.
 */
#include "screens/xmas_track/xmas_track_views.h"

#include "engine/ui/xml/view_registry.h"
#include "screens/xmas_track/buy_iap_success_popup.h"
#include "screens/xmas_track/christmas_event.h"
#include "screens/xmas_track/christmas_popups.h"

void RegisterXmasTrackViews() {
    engine::ViewRegistry::Register<GUI_ItemChrismaxEvent>("GUI_ItemChrismaxEvent");
    GFRAMEWORK_REGISTER_VIEWS(XMAS_TRACK_VIEWS)
}
