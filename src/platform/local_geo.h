#pragma once
// Country and world time from the configured addresses ("countryUrl", fetched as it
// stands; "worldTimeUrl", with the time zone appended), or, with none, from the
// device: the country is the "country" setting, else the one in LANG, else "US";
// the time zone is the system's; the world time is the engine's date.
#include "engine/core/clock.h"
#include "engine/core/ref.h"
#include "platform/geo.h"

namespace platform {

class FrameQueue;
class Http;
struct Settings;

class LocalGeo final : public Geo, public engine::Tracked {
public:
    LocalGeo(FrameQueue& queue, Http& http, engine::DateSource& date, const Settings& settings);

    void LookUp(Done done) override;
    void WorldTime(const std::string& zone, Done done) override;

    std::string DeviceLanguage() const override { return language_; }
    std::string DeviceCountry() const override { return country_; }
    std::string DeviceTimeZone() const override { return zone_; }

    // Pieces of the device answer, open for tests.
    static std::string LanguageFromLocale(const std::string& locale);  // "vi_VN.UTF-8" -> "vi"
    static std::string CountryFromLocale(const std::string& locale);   // "vi_VN.UTF-8" -> "VN"
    static std::string SystemTimeZone();
    static std::string IsoUtc(engine::SystemTime time);  // 2025-01-01T00:00:00.000000+00:00
    static bool ValidZone(const std::string& zone);

private:
    void Fetch(const std::string& url, Done done);

    FrameQueue& queue_;
    Http& http_;
    engine::DateSource& date_;
    std::string countryUrl_;
    std::string worldTimeUrl_;
    std::string language_;
    std::string country_;
    std::string zone_;
};

}  // namespace platform
