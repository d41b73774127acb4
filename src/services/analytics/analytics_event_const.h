/*
 * Offers event names as compile-time text, with no state and no methods. Each constant's text
 * equals its identifier, so the name in code is also the name in the reports. The members are
 * static and constexpr, which makes them usable without an object and lets several source files
 * include the header without a separate definition.
 */
#pragma once
// Event names kept as constants: those the ad funnel and the app-open ads send,
// and the rest of the old vocabulary, which nothing sends.
class AnalyticsEventConst {
public:
    // The text is what a service receives, so changing it starts a new event and splits the
    // history of the old one; renaming only the identifier does not.
    static constexpr const char* videoads_show = "videoads_show";
    static constexpr const char* videoads_finish = "videoads_finish";
    static constexpr const char* videoads_click = "videoads_click";
    static constexpr const char* fullads_show = "fullads_show";
    static constexpr const char* fullads_finish = "fullads_finish";
    static constexpr const char* fullads_click = "fullads_click";
    // In these four the af_ prefix is part of the text itself, so code using them must not add it
    // again.
    static constexpr const char* af_openad_call_show = "af_openad_call_show";
    static constexpr const char* af_openad_passed_capping_time = "af_openad_passed_capping_time";
    static constexpr const char* af_openad_available = "af_openad_available";
    static constexpr const char* af_openad_displayed = "af_openad_displayed";

    static constexpr const char* song_start = "song_start";
    static constexpr const char* song_end = "song_end";
    static constexpr const char* song_result = "song_result";
    static constexpr const char* song_fail = "song_fail";
    static constexpr const char* tutorial = "tutorial";
    static constexpr const char* tutorial_start = "tutorial_start";
    static constexpr const char* tutorial_finish = "tutorial_finish";
    static constexpr const char* button_click = "button_click";
    static constexpr const char* share = "share";
    static constexpr const char* item_buy = "item_buy";
    static constexpr const char* currency_income = "currency_income";
    static constexpr const char* item_usage = "item_usage";
    static constexpr const char* iap_click = "iap_click";
    static constexpr const char* status_change = "status_change";
    static constexpr const char* level_up = "level_up";
    static constexpr const char* bannerads_show = "bannerads_show";
    static constexpr const char* bannerads_click = "bannerads_click";
    // The request, its finish and its failure are separate names sharing a beginning, so a search
    // by prefix finds all three.
    static constexpr const char* fullads_request = "fullads_request";
    static constexpr const char* fullads_request_finish = "fullads_request_finish";
    static constexpr const char* fullads_request_fail = "fullads_request_fail";
    static constexpr const char* fullads_user_all_show = "fullads_user_all_show";
};
