/*
 * Ties class names to classes in two registries: components go into the scene registry passed in,
 * views into engine::ViewRegistry. The two locale components also get a function that copies
 * markup attributes into their fields and throws on a name it does not know.
 */
#include "services/service_registration.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "services/ads/ad_overlay.h"
#include "services/ads/ad_slots.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_max_helper.h"
#include "services/ads/audio_icon_slot.h"
#include "services/ads/consent_form.h"
#include "services/ads/google_ads_manager.h"
#include "services/ads/google_native_ad_helper.h"
#include "services/ads/house_ad_card.h"
#include "services/ads/odeeo_ads_manager.h"
#include "services/analytics/ab_test_manager_base.h"
#include "services/analytics/analytic_service.h"
#include "services/analytics/user_properties_tracker.h"
#include "services/ads_service.h"
#include "services/att_service.h"
#include "services/locale/localized_font_event.h"
#include "services/locale/localized_text_event.h"
#include "services/debug_log_service.h"
#include "services/facebook_manager.h"
#include "services/local_push_service.h"
#include "services/rating_service.h"

#include <sstream>
#include <stdexcept>

// The strings are the tag names used in markup, as in <LocalizedTextEvent key="ID_GUI_OK"/>, so
// changing one breaks the files that use it.
void RegisterServiceClasses(engine::ComponentRegistry& scene) {
    scene.Register<AnalyticService>("AnalyticService");
    scene.Register<AdsManager>("AdsManager");
    scene.Register<AdsMAXHelper>("AdsMAXHelper");
    scene.Register<GoogleAdsManager>("GoogleAdsManager");
    scene.Register<OdeeoAdsManager>("OdeeoAdsManager");
    scene.Register<ATTService>("ATTService");
    scene.Register<FacebookManager>("FacebookManager");
    scene.Register<LocalPushService>("LocalPushService");
    scene.Register<AdsService>("AdsService");
    scene.Register<RatingService>("RatingService");
    scene.Register<DebugLogService>("DebugLogService");
    scene.Register<AdOverlay>("AdOverlay");
    scene.Register<AudioIconSlot>("AudioIconSlot");
    scene.Register<LocalizedTextEvent>("LocalizedTextEvent", [](LocalizedTextEvent& c, const engine::Attributes& a) {
        // With only key given, table keeps its default from the class. An unknown name throws, so
        // that a misspelt setting is not silently ignored.
        for (auto& [name, value] : a) {
            if (name == "table") c.table = value;
            else if (name == "key") c.key = value;
            else throw std::invalid_argument("LocalizedTextEvent has no setting '" + name + "'");
        }
    });
    scene.Register<LocalizedFontEvent>("LocalizedFontEvent", [](LocalizedFontEvent& c, const engine::Attributes& a) {
        for (auto& [name, value] : a) {
            if (name != "fonts") throw std::invalid_argument("LocalizedFontEvent has no setting '" + name + "'");
            // Extraction with >> splits on whitespace, so extra spaces or line breaks between
            // pairs do no harm and a blank value adds no fonts.
            std::istringstream pairs(value);
            std::string pair;
            while (pairs >> pair) {
                // For "ja:heading" the colon is at 2, giving locale "ja" and family "heading".
                // Only the first colon splits, so a family may contain one.
                auto colon = pair.find(':');
                // Refuses "ja", ":heading" and "ja:", so neither side of a stored pair is empty.
                if (colon == std::string::npos || colon == 0 || colon + 1 == pair.size())
                    throw std::invalid_argument("'" + pair + "' is not locale:family");
                // The locale is stored as written, without lower-casing, and LocalizedFontEvent
                // looks it up by exact match. When a locale is listed twice, the later family
                // wins.
                c.fonts[pair.substr(0, colon)] = pair.substr(colon + 1);
            }
        }
    });
    scene.Register<UserPropertiesTracker>("UserPropertiesTracker");
    scene.Register<ABTestManagerBase>("ABTestManagerBase");

    // The views are registered through static calls and do not depend on the scene argument.
    engine::ViewRegistry::Register<HouseAdCard>("HouseAdCard");
    engine::ViewRegistry::Register<ConsentForm>("ConsentForm");
    engine::ViewRegistry::Register<AdSlots>("AdSlots");
    engine::ViewRegistry::Register<GoogleNativeAdHelper>("GoogleNativeAdHelper");
}
