// AnalyticService: routing one event to its outlets, the held attribution events
// and the install id.
#include "services/find_service.h"
#include "services/analytics/analytic_service.h"

#include "engine/core/engine.h"
#include "framework/components/development.h"
#include "platform/analytics.h"
#include "platform/services.h"
#include "save/player_prefs_helper.h"
#include "save/user_data_service.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace {

// Changing this key would give every existing install a new id.
constexpr const char* kInstallIdKey = "AppsFlyerInstallId";

// Null while no platform services exist; the callers test for it and let the event go without an
// error.
platform::Analytics* Outlet() {
    return platform::Services::HasCurrent() ? &platform::Services::Current().Analytics() : nullptr;
}

// Converts the parameters for the platform, keeping their order and the difference between no map
// and an empty one.
std::optional<platform::AnalyticsParams> EngineParams(const std::optional<AnalyticService::EventData>& data) {
    if (!data) return std::nullopt;
    platform::AnalyticsParams out;
    for (const auto& [key, value] : *data) {
        // An absent value drops its key here, whereas the attribution outlet sends the key with
        // empty text.
        if (!value) continue;
        platform::AnalyticsValue v = std::visit(
            [](const auto& x) -> platform::AnalyticsValue {
                using V = std::decay_t<decltype(x)>;
                // Whole numbers widen to 64 bits and floats to double; bool and string pass as
                // they are.
                if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::int64_t>)
                    return static_cast<std::int64_t>(x);
                else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
                    return static_cast<double>(x);
                else
                    return x;
            },
            *value);
        out.push_back({key, std::move(v)});
    }
    return out;
}

}  // namespace

std::string AnalyticService::ValueText(const Value& value) {
    return std::visit(
        [](const auto& x) -> std::string {
            using V = std::decay_t<decltype(x)>;
            // Bool needs its own branch, since fmt would write "true" in lower case. Likewise,
            // non-finite floats are spelled out rather than left as fmt's "nan" and "inf".
            if constexpr (std::is_same_v<V, bool>)
                return x ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::string>)
                return x;
            else if constexpr (std::is_floating_point_v<V>)
                return std::isfinite(x) ? fmt::format("{}", x) : (std::isnan(x) ? "NaN" : (x > 0 ? "Infinity" : "-Infinity"));
            else
                return fmt::format("{}", x);
        },
        value);
}

// Replaces spaces and dashes only: "level-up done" becomes "level_up_done". Other characters and
// the length are left alone.
std::string AnalyticService::ValidateFirebaseName(std::string name) {
    for (char& c : name)
        if (c == ' ' || c == '-') c = '_';
    return name;
}

void AnalyticService::LogEvent(const std::string& customEventName, const std::optional<EventData>& eventData,
                               ANALYTIC_MODULE type) {
    std::string line = "EventName: " + customEventName + " | ";
    if (eventData)
        for (const auto& [key, value] : *eventData)
            line += "PARA NAME: " + key + " - PARA VALUE: " + (value ? ValueText(*value) : std::string()) + " ||";
    // Logged before routing, so the line appears even for an event that an outlet later holds or
    // drops.
    Development::Log(line, Development::LogType::Log);

    AnalyticOutlets outlets = AnalyticOutlets::For(type);
    if (outlets.engine) SendToEngine(customEventName, eventData);
    if (outlets.firebase) FirebaseLogEvent(customEventName, eventData);
    if (outlets.appsflyer) AppsFlyerLogEvent(customEventName, eventData);
}

void AnalyticService::SendToEngine(const std::string& name, const std::optional<EventData>& eventData) {
    // A failing outlet must not keep the event from the others.
    try {
        if (platform::Analytics* out = Outlet()) out->LogEvent(std::string(AnalyticOutlets::kEngine), name, EngineParams(eventData));
    } catch (const std::exception& e) {
        engine::Log::Error("Engine analytics event {} failed: {}", name, e.what());
    }
}

void AnalyticService::FirebaseLogEvent(const std::string& name, const std::optional<EventData>& eventData) {
    std::string valid = ValidateFirebaseName(name);
    auto firebase = FirebaseManager::Instance();
    // Without a client the event is dropped; it is not put in firebaseEventQueue.
    if (!firebase) return;
    if (eventData)
        firebase->LogEvent(valid, *eventData);
    else
        firebase->LogEvent(valid);
}

void AnalyticService::AppsFlyerLogEvent(const std::string& eventName, const std::optional<EventData>& para) {
    if (!isInitAppFlyerSuccess) {
        // Held as APPSFLYER whatever the event's routing value was, because only this outlet's
        // share is waiting; LogEvent has already served the others.
        StoreFailedEvent({eventName, para, ANALYTIC_MODULE::APPSFLYER});
        return;
    }
    // Held events go first to keep the order: with A and B waiting, sending C gives A, B, C. The
    // flush is also needed here because isInitAppFlyerSuccess is public and can be set without the
    // setter that flushes.
    FlushHeldAttributionEvents();
    SendToAttribution(eventName, para);
}

void AnalyticService::SendToAttribution(const std::string& name, const std::optional<EventData>& para) {
    platform::AnalyticsParams params;
    if (para) {
        // paraConvert mirrors the parameters of the latest event that had a map. If a key occurs
        // twice the mirror keeps the last value, while params carries both.
        paraConvert.clear();
        for (const auto& [key, value] : *para) {
            std::string text = value ? ValueText(*value) : std::string();
            paraConvert[key] = text;
            params.push_back({key, text});
        }
        try {
            if (platform::Analytics* out = Outlet()) out->LogEvent(std::string(AnalyticOutlets::kAppsflyer), name, params);
        } catch (const std::exception& e) {
            engine::Log::Error("AF TrackRichEvent messageError: {}", e.what());
        }
        return;
    }
    // An event without a map goes out with the single parameter test = "test"; one with an empty
    // map goes out with no parameters.
    params.push_back({"test", std::string("test")});
    try {
        if (platform::Analytics* out = Outlet()) out->LogEvent(std::string(AnalyticOutlets::kAppsflyer), name, params);
    } catch (const std::exception& e) {
        engine::Log::Error("AF TrackRichEvent messageError: {}", e.what());
    }
}

void AnalyticService::IsInitAppFlyerSuccess(bool ready) {
    isInitAppFlyerSuccess = ready;
    if (ready) FlushHeldAttributionEvents();
}

void AnalyticService::FlushHeldAttributionEvents() {
    // The flag keeps an event logged during a send from starting a second drain inside the first.
    if (flushing_ || !isInitAppFlyerSuccess) return;
    flushing_ = true;
    while (!appFlyerEventQueue.empty()) {
        // Taken off the queue before it is sent, so the queue may change during the send. An event
        // whose send throws a standard exception is logged by SendToAttribution and not queued
        // again.
        AnalycticEventData held = std::move(appFlyerEventQueue.front());
        appFlyerEventQueue.pop_front();
        SendToAttribution(held.eventName, held.eventData);
    }
    flushing_ = false;
}

// Only the three single-outlet values have a queue; an event with any other routing value is
// discarded.
void AnalyticService::StoreFailedEvent(AnalycticEventData data) {
    switch (data.type) {
    case ANALYTIC_MODULE::APPSFLYER: appFlyerEventQueue.push_back(std::move(data)); break;
    case ANALYTIC_MODULE::FIREBASE: firebaseEventQueue.push_back(std::move(data)); break;
    case ANALYTIC_MODULE::FACEBOOK: facebookEventQueue.push_back(std::move(data)); break;
    default: break;
    }
}

void AnalyticService::ReSendEventFailedFirebaseEventQueue() {
    // The loop ends because FirebaseLogEvent never puts an event back, so each held event gets one
    // further try.
    while (!firebaseEventQueue.empty()) {
        AnalycticEventData held = std::move(firebaseEventQueue.front());
        firebaseEventQueue.pop_front();
        FirebaseLogEvent(held.eventName, held.eventData);
    }
}

void AnalyticService::ReSendEventFailedAppflyerEventQueue() { appFlyerEventQueue.clear(); }

// Reads the list as alternating names and values: "level", 3, "mode", "hard" becomes level = 3 and
// mode = "hard". A last entry without a partner is ignored, and a pair with an absent half or an
// empty name is skipped.
void AnalyticService::LogNormalAnalyticMultipleKeyValue(const std::string& name,
                                                        const std::vector<std::optional<Value>>& list) {
    EventData map;
    std::set<std::string> seen;
    for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        if (!list[i] || !list[i + 1]) continue;
        std::string key = ValueText(*list[i]);
        if (key.empty()) continue;
        // A repeated name cancels the whole event, including the pairs already read.
        if (!seen.insert(key).second) {
            engine::Log::Error("Something wrong while parsing parameter: the key {} is given twice", key);
            return;
        }
        map.emplace_back(key, *list[i + 1]);
    }
    // Always passes a map, even an empty one, so the Firebase client is called in its form with
    // parameters.
    LogEvent(name, map, ANALYTIC_MODULE::FIREBASE);
}

std::string AnalyticService::GetAppsFlyerId() {
    // An id is made only when none is stored, so later calls and later runs return the same one.
    std::string id = PlayerPrefsHelper::GetString(kInstallIdKey);
    if (!id.empty()) return id;
    // The attribution service's form: the install's first time in milliseconds, a
    // dash and nineteen digits.
    engine::Engine& e = GetEngine();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(e.Date().UtcNow().time_since_epoch()).count();
    auto& random = e.Random("services");
    std::string digits;
    // The first digit is drawn from 1 to 9, so the number never starts with zero. It is built as
    // text because nineteen digits can exceed a signed 64-bit integer.
    for (int i = 0; i < 19; ++i) digits += static_cast<char>('0' + random.Range(i == 0 ? 1 : 0, 10));
    id = fmt::format("{}-{}", ms, digits);
    PlayerPrefsHelper::SetString(kInstallIdKey, id);
    // Saved at once, so that an early exit does not lead to a different id in the next run.
    PlayerPrefsHelper::Save();
    return id;
}

int AnalyticService::WholeDaysPlayed() {
    auto* users = FindService<UserDataService>();
    // Rounds down: 0.9 days counts as 0 and 1.5 as 1. Without the user service the answer is also
    // 0, which callers cannot tell from the first day.
    return users ? static_cast<int>(std::floor(users->DayUserPlayed())) : 0;
}
