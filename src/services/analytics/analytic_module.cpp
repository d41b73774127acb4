/*
 * Maps a routing value to the set of outlets that AnalyticService::LogEvent sends to.
 */
#include "services/analytics/analytic_module.h"

// The braces fill the fields in declaration order: engine, firebase, appsflyer. Reordering the
// struct's fields would silently reroute events.
AnalyticOutlets AnalyticOutlets::For(ANALYTIC_MODULE module) {
    switch (module) {
    case ANALYTIC_MODULE::ENGINE: return {true, false, false};
    case ANALYTIC_MODULE::FIREBASE: return {false, true, false};
    case ANALYTIC_MODULE::APPSFLYER: return {false, false, true};
    case ANALYTIC_MODULE::ENGINE_FIREBASE: return {true, true, false};
    case ANALYTIC_MODULE::ENGINE_APPFLYER: return {true, false, true};
    // Nothing sends it; its name holds the engine and nothing else that selects.
    case ANALYTIC_MODULE::ENGINE_FACEBOOK: return {true, false, false};
    case ANALYTIC_MODULE::ENGINE_APPFLYER_FACEBOOK: return {true, false, true};
    case ANALYTIC_MODULE::ENGINE_FACEBOOK_FIREBASE: return {true, true, false};
    case ANALYTIC_MODULE::ALL_EXCLUDE_APPSFLYER: return {true, true, false};
    case ANALYTIC_MODULE::FIREBASE_APPSFLYER: return {false, true, true};
    case ANALYTIC_MODULE::FIREBASE_APPSFLYER_FACEBOOK: return {false, true, true};
    // Also serves the listed values that have no case of their own: ALL, FACEBOOK and
    // ENGINE_FIREBASE_APPSFLYER.
    default: return {true, true, true};
    }
}
