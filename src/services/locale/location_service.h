#pragma once
// The player's country and the current world time, for the whole run: asks the
// geolocation service for the country and time zone of the device's address,
// then the world-time service for the time in that zone. Until the country is
// known, and whenever the geolocation fails, it answers with the country of the
// device's language. Nothing is kept between runs; every failure is repaired by
// the next RefeshLocation.
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "framework/singleton/singleton_mono.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
struct GeoReply;
}

class LocationService : public SingletonMono<LocationService> {
public:
    GFRAMEWORK_TYPE_NAME(LocationService)

    // The geolocation reply (other fields are ignored, missing ones stay empty).
    struct Location {
#define LOCATION_SERVICE_LOCATION_FIELDS(F) \
    F(std::string, status)                  \
    F(std::string, country)                 \
    F(std::string, countryCode)             \
    F(std::string, timezone)
        ENGINE_FIELDS(Location, LOCATION_SERVICE_LOCATION_FIELDS)
#undef LOCATION_SERVICE_LOCATION_FIELDS
        bool IsSuccess() const { return !status.empty() && status == "success"; }
    };

    // The world-time reply; only utc_datetime (date, time and UTC offset) is read.
    struct WorldTimeData {
#define LOCATION_SERVICE_WORLD_TIME_FIELDS(F) \
    F(std::string, utc_datetime)              \
    F(std::string, datetime)
        ENGINE_FIELDS(WorldTimeData, LOCATION_SERVICE_WORLD_TIME_FIELDS)
#undef LOCATION_SERVICE_WORLD_TIME_FIELDS
    };

    // The geolocation address is serverURL followed by functionName; the world-time
    // address is worldTimeURL followed by the time zone. Left empty at creation they
    // take the game's configured addresses, where a bare host gains the service's
    // path. An empty address leaves the answer to the device.
    static constexpr std::string_view kLocationPath = "/json";
    static constexpr std::string_view kWorldTimePath = "/api/timezone/";
    std::string serverURL;
    std::optional<std::string> functionName;
    std::string worldTimeURL;
    // `address` as it stands when it has a path, else the host followed by `path`.
    static std::string WithPath(const std::string& address, std::string_view path);

    std::string countryCode;
    std::string languageCountryCode;
    std::string timezone;
    // The moment of the last world-time reply. An instant, so it reads the same in
    // the device's local time as in UTC.
    std::optional<engine::SystemTime> curWorldTime;
    // Run when world time arrives; the first arrival clears it, a later one keeps it.
    engine::Callback<> OnGetWorldTimeCompletedAction;
    bool isInit = false;  // a geolocation reply succeeded
    bool isWorldTimeSuccess = false;

    void OnCreated() override;
    void OnFirstFrame() override;
    bool WantsUpdate() const override { return false; }

    // Starts the next request still needed: the location while none succeeded,
    // else the world time while it has not arrived, else nothing. A request
    // already on its way is not asked again.
    void RefeshLocation();
    // The geolocation's country, else the device language's; empty before start.
    std::string GetCountryCode() const;
    std::optional<engine::SystemTime> CurWorldTime() const { return curWorldTime; }
    // One geolocation request on its own: the reply's country, else the language's.
    void GetLocation(engine::Callback<const std::string&> callback);

    // The two replies as read from the service's text; none for a failed request,
    // an empty body or a text that is not the expected JSON (each logged).
    static std::optional<Location> ReadLocation(const platform::GeoReply& reply);
    static std::optional<WorldTimeData> ReadWorldTime(const platform::GeoReply& reply);

private:
    using Reply = std::shared_ptr<std::optional<platform::GeoReply>>;
    engine::Routine RequestLocation();
    engine::Routine RequestWorldTime(bool firstTime);
    engine::Routine RequestLocationFor(engine::Callback<const std::string&> callback);
    Reply AskLocation();
    Reply Ask(const std::string& address, bool worldTime);
    void OnLocation(const std::optional<Location>& location);
    void OnWorldTime(const std::optional<WorldTimeData>& data, bool firstTime);
    void RememberLanguage();

    bool asking_ = false;
};
