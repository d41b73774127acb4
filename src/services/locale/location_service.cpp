#include "services/locale/location_service.h"

#include "engine/core/iso_date.h"
#include "engine/core/log.h"
#include "engine/serial/record_json.h"
#include "platform/geo.h"
#include "platform/services.h"
#include "services/locale/system_language.h"

namespace {

bool HasGeo() { return platform::Services::HasCurrent(); }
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
    if (asking_) return;
    if (isInit) {
        if (!isWorldTimeSuccess) Start(&LocationService::RequestWorldTime, false);
        return;
    }
    RememberLanguage();
    Start(&LocationService::RequestLocation);
}

void LocationService::GetLocation(engine::Callback<const std::string&> callback) {
    if (languageCountryCode.empty()) RememberLanguage();
    Start(&LocationService::RequestLocationFor, std::move(callback));
}

LocationService::Reply LocationService::AskLocation() {
    auto reply = std::make_shared<std::optional<platform::GeoReply>>();
    if (!HasGeo()) {
        *reply = platform::GeoReply{false, "", "no services"};
        return reply;
    }
    Geo().LookUp({this, [reply](const platform::GeoReply& r) { *reply = r; }});
    return reply;
}

engine::Routine LocationService::RequestLocation() {
    asking_ = true;
    Reply reply = AskLocation();
    co_await engine::Wait::Until([reply] { return reply->has_value(); });
    asking_ = false;
    OnLocation(ReadLocation(**reply));
}

engine::Routine LocationService::RequestLocationFor(engine::Callback<const std::string&> callback) {
    Reply reply = AskLocation();
    co_await engine::Wait::Until([reply] { return reply->has_value(); });
    std::optional<Location> location = ReadLocation(**reply);
    callback(location && location->IsSuccess() ? location->countryCode : languageCountryCode);
}

void LocationService::OnLocation(const std::optional<Location>& location) {
    if (!location || !location->IsSuccess()) {
        engine::Log::Info("RefeshLocation1:: {}", languageCountryCode);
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
    std::string prefix = HasGeo() ? platform::Services::Current().Settings().worldTimeUrl : std::string();
    engine::Log::Error("IGetWorldTime url:: {}{}", prefix, timezone);
    auto reply = std::make_shared<std::optional<platform::GeoReply>>();
    if (HasGeo())
        Geo().WorldTime(timezone, {this, [reply](const platform::GeoReply& r) { *reply = r; }});
    else
        *reply = platform::GeoReply{false, "", "no services"};
    co_await engine::Wait::Until([reply] { return reply->has_value(); });
    asking_ = false;
    OnWorldTime(ReadWorldTime(**reply), firstTime);
}

void LocationService::OnWorldTime(const std::optional<WorldTimeData>& data, bool firstTime) {
    if (!data) return;
    std::optional<engine::SystemTime> time = engine::ParseIsoDate(data->utc_datetime);
    if (!time) {
        engine::Log::Error("IGetWorldTime error:: '{}' is no date and time", data->utc_datetime);
        return;
    }
    curWorldTime = time;
    isWorldTimeSuccess = true;
    engine::Callback<> completed = OnGetWorldTimeCompletedAction;
    if (firstTime) OnGetWorldTimeCompletedAction.Reset();
    completed();
}
