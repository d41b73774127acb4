/*
 * Ties each offer class to the string name under which it is registered: some in the component
 * registry passed in, the others in the static ViewRegistry. The popups of OFFER_VIEWS come from
 * that one list, and the rest are written out by hand.
 */
#include "offers/offer_registration.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "offers/chose_blade_snow_ball.h"
#include "offers/currency_pack_offer.h"
#include "offers/daily_collect_coin_popup.h"
#include "offers/first_diamond_gift.h"
#include "offers/iap_no_ads_confirm_popup.h"
#include "offers/instant_unlock.h"
#include "offers/mega_popup.h"
#include "offers/mermaid_message.h"
#include "offers/offer_views.h"
#include "offers/pack_offer_popup.h"
#include "offers/packs/offer_upgrade_blade.h"
#include "offers/packs/pack_in_place_popup.h"
#include "offers/packs/pack_shop_first_popup.h"
#include "offers/packs/revive_charm_trial.h"
#include "offers/packs/the_first_rare_popup.h"
#include "offers/packs/try_and_offer.h"
#include "offers/packs/vurozuraz_offer.h"
#include "offers/popup_manager.h"
#include "offers/queued_notice_popup.h"
#include "offers/store_sheet.h"
#include "offers/wellcome_newbie_popup.h"

void RegisterOfferClasses(engine::ComponentRegistry& scene) {
    scene.Register<PopupManager>("PopupManager");
    scene.Register<StoreSheetOverlay>("StoreSheetOverlay");
    scene.Register<CoinIAPPopup>("CoinIAPPopup");
    scene.Register<CoinIapHandler>("CoinIapHandler");
    // Expands to one registration for each row of the list, so a new popup needs a row there and
    // its class visible here, not another line in this function.
    GFRAMEWORK_REGISTER_VIEWS(OFFER_VIEWS)
    engine::ViewRegistry::Register<StoreSheet>("StoreSheet");
    // Not a row of OFFER_VIEWS, as it has no handler of its own there, so it is registered by
    // hand.
    engine::ViewRegistry::Register<InstantUnlock>("InstantUnlock");
    engine::ViewRegistry::Register<SnowBallButtonControl>("SnowBallButtonControl");
}
