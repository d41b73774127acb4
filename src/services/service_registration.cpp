#include "services/service_registration.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/xml/view_registry.h"
#include "services/ads/ad_overlay.h"
#include "services/ads/ad_slots.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_max_helper.h"
#include "services/ads/consent_form.h"
#include "services/ads/google_ads_manager.h"
#include "services/ads/google_native_ad_helper.h"
#include "services/ads/house_ad_card.h"
#include "services/ads/odeeo_ads_manager.h"
#include "services/analytics/ab_test_manager_base.h"
#include "services/analytics/analytic_service.h"
#include "services/analytics/user_properties_tracker.h"
#include "services/att_service.h"
#include "services/debug_log_service.h"
#include "services/rating_service.h"

void RegisterServiceClasses(engine::ComponentRegistry& scene) {
    scene.Register<AnalyticService>("AnalyticService");
    scene.Register<AdsManager>("AdsManager");
    scene.Register<AdsMAXHelper>("AdsMAXHelper");
    scene.Register<GoogleAdsManager>("GoogleAdsManager");
    scene.Register<OdeeoAdsManager>("OdeeoAdsManager");
    scene.Register<ATTService>("ATTService");
    scene.Register<RatingService>("RatingService");
    scene.Register<DebugLogService>("DebugLogService");
    scene.Register<AdOverlay>("AdOverlay");
    scene.Register<UserPropertiesTracker>("UserPropertiesTracker");
    scene.Register<ABTestManagerBase>("ABTestManagerBase");

    engine::ViewRegistry::Register<HouseAdCard>("HouseAdCard");
    engine::ViewRegistry::Register<ConsentForm>("ConsentForm");
    engine::ViewRegistry::Register<AdSlots>("AdSlots");
    engine::ViewRegistry::Register<GoogleNativeAdHelper>("GoogleNativeAdHelper");
}
