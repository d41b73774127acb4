#pragma once
// The player's country and the world time. Both answer with the JSON text a
// geolocation or world-time server would send, so the game reads one form:
//   LookUp:    {"status": "success", "country", "countryCode", "timezone"}
//   WorldTime: {"utc_datetime": "2025-01-01T00:00:00.000000+00:00", "timezone"}
// The device's own language, country and time zone are read directly.
#include "engine/core/event.h"

#include <string>

namespace platform {

struct GeoReply {
    bool ok = false;
    std::string body;   // the JSON text when ok (and whatever a server sent otherwise)
    std::string error;
};

class Geo {
public:
    using Done = engine::Callback<const GeoReply&>;
    virtual ~Geo() = default;

    virtual void LookUp(Done done) = 0;
    // `zone` is an area and city name ("Asia/Ho_Chi_Minh"); other characters than
    // letters, digits and _ + - / are refused.
    virtual void WorldTime(const std::string& zone, Done done) = 0;

    virtual std::string DeviceLanguage() const = 0;  // ISO 639 code in lower case ("vi"), empty if none
    virtual std::string DeviceCountry() const = 0;   // two upper-case letters
    virtual std::string DeviceTimeZone() const = 0;
};

}  // namespace platform
