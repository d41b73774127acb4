/*
 * Registers the pass's listed views with one macro call, then adds the cell, flag and result
 * widget types to the view registry under their own string names.
 */
#include "screens/christmas/xmas_pass_views.h"

#include "engine/ui/xml/view_registry.h"
#include "screens/christmas/battle_pass_xmas_tutorial.h"
#include "screens/christmas/progress_xmas.h"
#include "screens/christmas/xmas_event.h"
#include "screens/christmas/xmas_ticket.h"

void RegisterXmasPassViews() {
    GFRAMEWORK_REGISTER_VIEWS(XMAS_PASS_VIEWS)
    engine::ViewRegistry::Register<GUI_ItemXmas>("GUI_ItemXmas");
    engine::ViewRegistry::Register<GUI_FragmentXmas>("GUI_FragmentXmas");
    engine::ViewRegistry::Register<GUI_ProgressXmas>("GUI_ProgressXmas");
}
