// AnalyticService: the ad funnel that the ad wrapper reports.
#include "services/analytics/analytic_service.h"

#include "framework/names/tracking_name.h"
#include "framework/names/tracking_param.h"

// Turns the callbacks of video and full-screen ads into analytics events. Ready, load and failure
// outcomes go out as bare names through Firebase, while the show, finish and click events of video
// ads also carry the placement. That placement is shared state: VideoAds_Click_At stores it in
// CurrentPlacement and sends nothing, so it has to run before the ad is shown. Both click handlers
// and the full-screen show handler send a second event to a wider set of services.
void AnalyticService::OnVideoAds_Ready() { Firebase(TrackingName::videoads_show_ready); }
void AnalyticService::OnVideoAds_NotReady() { Firebase(TrackingName::videoads_show_not_ready); }
void AnalyticService::OnVideoAds_Timeout() { Firebase(TrackingName::videoads_load_timeout); }
void AnalyticService::OnVideoAds_Failed() { Firebase(TrackingName::videoads_show_failed); }
void AnalyticService::OnVideoAds_Load_Failed() { Firebase(TrackingName::videoads_load_failed); }
// Reads the placement at the moment of the call. Nothing in these handlers clears it, so it holds
// until the next VideoAds_Click_At replaces it.
void AnalyticService::OnVideoAds_Show() {
    LogEvent(TrackingName::videoads_show, EventData{{TrackingParam::reward_source, Value(CurrentPlacement)}},
             ANALYTIC_MODULE::FIREBASE);
}
void AnalyticService::OnVideoAds_Finish() {
    LogEvent(TrackingName::videoads_finish, EventData{{TrackingParam::reward_source, Value(CurrentPlacement)}},
             ANALYTIC_MODULE::FIREBASE);
}
void AnalyticService::OnVideoAds_Click() {
    LogEvent(TrackingName::videoads_click, EventData{{TrackingParam::reward_source, Value(CurrentPlacement)}},
             ANALYTIC_MODULE::FIREBASE);
    // Goes to three services under a literal name. The parameter is constant text, so the
    // placement travels only with the event above.
    LogEvent("event_video_reward_clicked", EventData{{"clicked_video", Value(std::string("clicked_video"))}},
             ANALYTIC_MODULE::FIREBASE_APPSFLYER_FACEBOOK);
}
void AnalyticService::OnFullAds_Ready() { Firebase(TrackingName::fullads_show_ready); }
void AnalyticService::OnFullAds_NotReady() { Firebase(TrackingName::fullads_show_notready); }
void AnalyticService::OnFullAds_Timeout() { Firebase(TrackingName::fullads_load_timeout); }
void AnalyticService::OnFullAds_Failed() { Firebase(TrackingName::fullads_show_failed); }
void AnalyticService::OnFullAds_Load_Failed() { Firebase(TrackingName::fullads_load_failed); }
void AnalyticService::OnFullAds_Show() {
    Firebase(TrackingName::fullads_show);
    LogEvent("event_interstitial_ad_impression",
             EventData{{"event_interstitial_ad_impression", Value(std::string("event_interstitial_ad_impression"))}},
             ANALYTIC_MODULE::FIREBASE_APPSFLYER_FACEBOOK);
}
void AnalyticService::OnFullAds_Finish() { Firebase(TrackingName::fullads_finish); }
void AnalyticService::OnFullAds_Click() {
    Firebase(TrackingName::fullads_click);
    LogEvent("event_interstitial_ad_clicked",
             EventData{{"interstitial_ad_clicked", Value(std::string("interstitial_ad_clicked"))}},
             ANALYTIC_MODULE::FIREBASE_APPSFLYER_FACEBOOK);
}
// The second argument is unnamed and ignored; only the placement is kept for later events.
void AnalyticService::VideoAds_Click_At(const std::string& ads_placement, const std::string&) {
    CurrentPlacement = ads_placement;
}
