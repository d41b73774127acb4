// AnalyticService: paid ad impressions. Each reaches the attribution service as a
// revenue record, the analytics services as two realtime events, and, once the
// pending sum of its type reaches the remote minimum or the remote number of days
// has passed since the last one, as a threshold event.
#include "services/analytics/analytic_service.h"

#include "engine/core/engine.h"
#include "platform/analytics.h"
#include "platform/services.h"
#include "save/date_text.h"
#include "save/player_prefs_helper.h"
#include "services/remote_values.h"

namespace {

// Spreads one paid impression over three independent sends, started in order by SendEvent. The
// first two keep no state and report the impression's own revenue. The threshold send keeps a
// running sum and the date of its last event in PlayerPrefs, under these two prefixes followed by
// the ad type, so each type fills up on its own. RealtimeMap builds the same parameters for the
// realtime and the threshold events.
constexpr const char* kRevenueKey = "revenueAd";
constexpr const char* kStampKey = "time_login_check_rev";
// The attribution service's code for the mediation platform the game uses.
constexpr const char* kMediationNetwork = "house_mediation";

// The value is passed apart from the impression because the threshold event sends the pending sum
// instead of the single revenue.
AnalyticService::EventData RealtimeMap(const ImpressionData& data, double value) {
    using V = AnalyticService::Value;
    return {{"ad_platform", V(data.AdPlatform)},   {"ad_source", V(data.NetworkName)},
            {"ad_unit_name", V(data.AdUnitIdentifier)}, {"currency", V(std::string("USD"))},
            {"value", V(value)},                    {"placement", V(data.Placement)},
            {"country_code", V(data.CountryCode)},  {"ad_format", V(data.AdFormat)}};
}

}  // namespace

// The type matters only to the threshold step, where it selects the saved sum and stamp.
void AnalyticService::SendEvent(const ImpressionData& data, const std::string& type) {
    SendEventAppsflyerRevenue(data);
    SendEventRealtime(data);
    SendEventThreshold(data, type);
}

void AnalyticService::SendEventAppsflyerRevenue(const ImpressionData& data) {
    // Without platform services only this record is dropped; SendEvent still goes on to the other
    // two steps.
    if (!platform::Services::HasCurrent()) return;
    // Revenue records do not wait for the attribution outlet to be ready.
    platform::AnalyticsParams params = {{"monetization_network", data.NetworkName},
                                        {"mediation_network", std::string(kMediationNetwork)},
                                        {"currency", std::string("USD")},
                                        {"revenue", data.Revenue},
                                        {"country", data.CountryCode},
                                        {"ad_unit", data.AdUnitIdentifier},
                                        {"ad_type", data.AdFormat},
                                        {"placement", data.Placement}};
    // A standard exception is logged and stops here, so a failed revenue record does not keep
    // SendEvent from the realtime and threshold steps.
    try {
        platform::Services::Current().Analytics().LogEvent(std::string(AnalyticOutlets::kAppsflyer), "ad_revenue", params);
    } catch (const std::exception& e) {
        engine::Log::Error("AF ad revenue failed: {}", e.what());
    }
}

void AnalyticService::SendEventRealtime(const ImpressionData& data) {
    EventData map = RealtimeMap(data, data.Revenue);
    LogEvent("ad_impression", map, ANALYTIC_MODULE::FIREBASE_APPSFLYER);
    LogEvent("ad_impression_revenue", map, ANALYTIC_MODULE::FIREBASE_APPSFLYER);
}

// An empty stamp never passes, while an unreadable one passes at once, which leads to a send that
// writes a fresh stamp. Days count from midnight of the stamped day: with a limit of 1, a stamp of
// 23:00 passes at 00:30 the next night, after only an hour and a half.
bool AnalyticService::CheckConditionDay(const std::string& stamp, int maxDays, engine::SystemTime now) {
    if (stamp.empty()) return false;
    auto time = DateText::ParseDateTime(stamp);
    if (!time) return true;
    return DateText::DaysBetween(DateText::Midnight(*time), now) >= maxDays;
}

void AnalyticService::SendEventThreshold(const ImpressionData& data, const std::string& type) {
    const FirebaseConfig& remote = RemoteValues::Get();
    engine::SystemTime now = GetEngine().Date().UtcNow();
    const std::string revenueKey = kRevenueKey + type;
    const std::string stampKey = kStampKey + type;
    double sum = static_cast<double>(PlayerPrefsHelper::GetFloat(revenueKey, 0)) + data.Revenue;
    // With no stamp saved, the current time stands in, so under a limit of one day or more the day
    // rule cannot pass until a stamp is stored.
    std::string stamp = PlayerPrefsHelper::GetString(stampKey, DateText::FormatDateTime(now));
    bool passed = CheckConditionDay(stamp, remote.config_max_day_send_revenue, now);
    // Waits only while both rules fail; a sum equal to the minimum is enough to send. With a
    // minimum of 0.05, a pending 0.01 plus 0.02 is saved as 0.03 and nothing goes out.
    if (sum < remote.min_value_revenue && !passed) {
        PlayerPrefsHelper::SetFloat(revenueKey, static_cast<float>(sum));
        PlayerPrefsHelper::Save();
        return;
    }
    // The value is the whole pending sum, but the network, placement and other fields describe
    // only the impression that triggered the send.
    LogEvent("ad_impression_threshold", RealtimeMap(data, sum), ANALYTIC_MODULE::FIREBASE_APPSFLYER);
    // The sum restarts at zero and no excess is carried over: 0.04 plus 0.03 against a minimum of
    // 0.05 sends 0.07 and leaves 0.
    PlayerPrefsHelper::SetFloat(revenueKey, 0);
    PlayerPrefsHelper::Save();
    PlayerPrefsHelper::SetString(stampKey, DateText::FormatDateTime(now));
    PlayerPrefsHelper::Save();
}
