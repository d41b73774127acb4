/*
 * Makes the event's screens and their two cell components known to the view registry under the
 * names that view files use.
 */
#include "screens/midautumn/mid_autumn_views.h"

#include "engine/ui/xml/view_registry.h"
#include "screens/midautumn/end_mid_autumn.h"
#include "screens/midautumn/gui_item_mid_autumn_event.h"
#include "screens/midautumn/mid_autumn_event.h"
#include "screens/midautumn/mid_autumn_ticket_popup.h"
#include "screens/midautumn/welcome_mid_antumn.h"

void RegisterMidAutumnViews() {
    // The cell components are registered by hand because MID_AUTUMN_VIEWS lists screens; a screen
    // added to that list needs no line here.
    engine::ViewRegistry::Register<GUI_ItemMidAutumnEvent>("GUI_ItemMidAutumnEvent");
    engine::ViewRegistry::Register<GUI_FragmentMidAutumn>("GUI_FragmentMidAutumn");
    GFRAMEWORK_REGISTER_VIEWS(MID_AUTUMN_VIEWS)
}
