/*
 * Finds the player's country and then the world time through a chain of coroutines. RefeshLocation
 * starts RequestLocation, OnLocation stores country and zone and starts RequestWorldTime, and
 * OnWorldTime stores the time and runs the callback. Each request polls a shared optional that the
 * reply fills. asking_ keeps RefeshLocation from starting a second request, while GetLocation runs
 * beside the chain and leaves its stored country alone.
 */
#include "services/locale/location_service.h"

#include "engine/core/iso_date.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "engine/serial/record_json.h"
#include "platform/geo.h"
#include "platform/http.h"
#include "platform/services.h"
#include "services/locale/system_language.h"

namespace {

bool HasGeo() { return platform::Services::HasCurrent(); }
// Callers check HasGeo() first, since this goes straight to the current services.
platform::Geo& Geo() { return platform::Services::Current().Geo(); }

template <class T> std::optional<T> ReadReply(const platform::GeoReply& reply, const char* received, const char* failed) {
    // The status is not judged: whatever body came back is read.
    if (reply.body.empty()) {
        engine::Log::Warn("Error While Sending: {}", reply.error.empty() ? "an empty reply" : reply.error);
        return std::nullopt;
    }
    engine::Log::Info("{}{}", received, reply.body);
    T record;
    engine::serial::ReadResult read = engine::serial::ReadOver(reply.body, record);
    if (!read) {
        engine::Log::Error("{}{}", failed, read.error);
        return std::nullopt;
    }
    return record;
}

}  // namespace

std::string LocationService::WithPath(const std::string& address, std::string_view path) {
    if (address.empty()) return address;
    std::size_t scheme = address.find("://");
    // Skipping the scheme keeps its own two slashes from counting as a path. With "://" at index 5
    // the host starts at 8, and only a slash from there on means the address already has a path.
    std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    if (address.find('/', hostStart) != std::string::npos) return address;
    return address + std::string(path);
}

void LocationService::OnCreated() {
    if (!HasGeo()) return;
    const platform::Settings& settings = platform::Services::Current().Settings();
    if (serverURL.empty()) serverURL = WithPath(settings.countryUrl, kLocationPath);
    if (worldTimeURL.empty()) worldTimeURL = WithPath(settings.worldTimeUrl, kWorldTimePath);
}

void LocationService::OnFirstFrame() { RefeshLocation(); }

std::optional<LocationService::Location> LocationService::ReadLocation(const platform::GeoReply& reply) {
    auto location = ReadReply<Location>(reply, "Received response from server: ", "GetLocation error:: ");
    if (location) engine::Log::Info("res:: {}", location->countryCode);
    return location;
}

std::optional<LocationService::WorldTimeData> LocationService::ReadWorldTime(const platform::GeoReply& reply) {
    auto data = ReadReply<WorldTimeData>(reply, "IGetWorldTime from server: ", "IGetWorldTime error:: ");
    if (data) engine::Log::Info("IGetWorldTime:: {}", data->utc_datetime);
    return data;
}

std::string LocationService::GetCountryCode() const {
    engine::Log::Info("GetCountryCode:: {}", countryCode);
    return countryCode.empty() ? languageCountryCode : countryCode;
}

void LocationService::RememberLanguage() {
    languageCountryCode = ISystemLanguageExtensions::ToCountryCode(HasGeo() ? Geo().DeviceLanguage() : std::string());
}

void LocationService::RefeshLocation() {
    // The flag covers the location and the world-time request alike, so a call during either one
    // does nothing.
    if (asking_) return;
    if (isInit) {
        // Passing false makes OnWorldTime keep the completion callback registered after running
        // it.
        if (!isWorldTimeSuccess) Start(&LocationService::RequestWorldTime, false);
        return;
    }
    // Done before the request starts, so that GetCountryCode has the language's country to give
    // while the reply is pending.
    RememberLanguage();
    Start(&LocationService::RequestLocation);
}

void LocationService::GetLocation(engine::Callback<const std::string&> callback) {
    // This can be called before RefeshLocation has run, and the fallback country is needed if the
    // request fails.
    if (languageCountryCode.empty()) RememberLanguage();
    Start(&LocationService::RequestLocationFor, std::move(callback));
}

LocationService::Reply LocationService::AskLocation() { return Ask(serverURL + functionName.value_or(""), false); }

LocationService::Reply LocationService::Ask(const std::string& address, bool worldTime) {
    // The callback and the waiting routine share ownership, so a reply that comes after the
    // routine has ended still writes to live memory.
    auto reply = std::make_shared<std::optional<platform::GeoReply>>();
    // Filled at once, so the caller's wait ends and the reader treats it as a failed request.
    if (!HasGeo()) {
        *reply = platform::GeoReply{false, "", "no services"};
        return reply;
    }
    platform::Geo::Done done{this, [reply](const platform::GeoReply& r) { *reply = r; }};
    if (address.empty()) {
        // No service to ask: the device answers in the service's own form.
        if (worldTime)
            Geo().WorldTime(timezone, std::move(done));
        else
            Geo().LookUp(std::move(done));
        return reply;
    }
    // The HTTP reply is repacked as a GeoReply, so the same readers serve the device's answers and
    // the web service's.
    platform::Services::Current().Http().Get(address, {this, [reply](const platform::HttpReply& r) {
                                                           *reply = platform::GeoReply{r.Ok(), r.body, r.error};
                                                       }});
    return reply;
}

engine::Routine LocationService::RequestLocation() {
    asking_ = true;
    Reply reply = AskLocation();
    co_await engine::Wait::Until([reply] { return reply->has_value(); });
    // Cleared before OnLocation, which may start RequestWorldTime; that routine sets the flag
    // again, and clearing it afterwards could wipe out its mark.
    asking_ = false;
    OnLocation(ReadLocation(**reply));
}

engine::Routine LocationService::RequestLocationFor(engine::Callback<const std::string&> callback) {
    Reply reply = AskLocation();
    co_await engine::Wait::Until([reply] { return reply->has_value(); });
    std::optional<Location> location = ReadLocation(**reply);
    // The result goes to the callback alone: countryCode, isInit and asking_ stay untouched.
    callback(location && location->IsSuccess() ? location->countryCode : languageCountryCode);
}

void LocationService::OnLocation(const std::optional<Location>& location) {
    if (!location || !location->IsSuccess()) {
        engine::Log::Info("RefeshLocation1:: {}", languageCountryCode);
        // isInit stays false on this path, so the next RefeshLocation asks for the location again.
        countryCode = languageCountryCode;
        return;
    }
    engine::Log::Info("RefeshLocation2:: {}", location->countryCode);
    countryCode = location->countryCode;
    timezone = location->timezone;
    isInit = true;
    Start(&LocationService::RequestWorldTime, true);
}

engine::Routine LocationService::RequestWorldTime(bool firstTime) {
    asking_ = true;
    engine::LogDebug("IGetWorldTime url:: {}{}", worldTimeURL, timezone);
    // An empty base must stay empty. With the zone appended, Ask would see an address and use HTTP
    // instead of the device.
    Reply reply = Ask(worldTimeURL.empty() ? std::string() : worldTimeURL + timezone, true);
    co_await engine::Wait::Until([reply] { return reply->has_value(); });
    asking_ = false;
    OnWorldTime(ReadWorldTime(**reply), firstTime);
}

void LocationService::OnWorldTime(const std::optional<WorldTimeData>& data, bool firstTime) {
    // isWorldTimeSuccess is left as it was, so after a failure the next RefeshLocation can ask for
    // the time again.
    if (!data) return;
    std::optional<engine::SystemTime> time = engine::ParseIsoDate(data->utc_datetime);
    if (!time) {
        engine::Log::Error("IGetWorldTime error:: '{}' is no date and time", data->utc_datetime);
        return;
    }
    curWorldTime = time;
    isWorldTimeSuccess = true;
    // Copied before the reset, which would otherwise drop the callback before it runs. Calling the
    // copy last also lets the callback read the new time and register a successor that is not
    // cleared.
    engine::Callback<> completed = OnGetWorldTimeCompletedAction;
    if (firstTime) OnGetWorldTimeCompletedAction.Reset();
    completed();
}
