/*
 * Answers country and world time requests, either through HTTP or with JSON built on the device.
 * The language, country and time zone are worked out once in the constructor from settings and
 * environment, and later changes to these go unnoticed. A configured address sends the request
 * through Fetch; without one the answer goes through the frame queue, so both ways reply later and
 * in the same GeoReply form.
 */
#include "platform/local_geo.h"

#include "platform/frame_queue.h"
#include "platform/http.h"
#include "platform/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // getenv gives null for an unset variable, which must not reach std::string; unset and empty
    // look the same to callers.
    return v ? v : "";
}

// "C", "POSIX" and the like name no language.
std::string LocaleBody(const std::string& locale) {
    // Cuts off encoding and modifier: "vi_VN.UTF-8" gives "vi_VN", and "C.UTF-8" gives "C", which
    // the next check turns into empty. With neither part present the whole text stays.
    std::string body = locale.substr(0, locale.find_first_of(".@"));
    if (body == "C" || body == "POSIX") return {};
    return body;
}

std::string ZoneFromPath(const std::string& path) {
    auto at = path.find("zoneinfo/");
    // 9 is the length of "zoneinfo/", so "/usr/share/zoneinfo/Asia/Tokyo" gives "Asia/Tokyo".
    return at == std::string::npos ? std::string() : path.substr(at + 9);
}

}  // namespace

LocalGeo::LocalGeo(FrameQueue& queue, Http& http, engine::DateSource& date, const Settings& settings)
    : queue_(queue),
      http_(http),
      date_(date),
      countryUrl_(settings.countryUrl),
      worldTimeUrl_(settings.worldTimeUrl),
      language_(settings.language.empty() ? LanguageFromLocale(Env("LANG")) : settings.language),
      country_(settings.country.empty() ? CountryFromLocale(Env("LANG")) : settings.country),
      zone_(SystemTimeZone()) {
    // Reached when neither the setting nor LANG names a country, for example with LANG set to "C"
    // or "vi".
    if (country_.empty()) country_ = "US";
}

std::string LocalGeo::LanguageFromLocale(const std::string& locale) {
    std::string body = LocaleBody(locale);
    std::string language = body.substr(0, body.find('_'));
    if (language.size() < 2 || language.size() > 3 ||
        !std::all_of(language.begin(), language.end(), [](unsigned char c) { return std::isalpha(c); }))
        return {};
    std::transform(language.begin(), language.end(), language.begin(), [](unsigned char c) { return std::tolower(c); });
    return language;
}

std::string LocalGeo::CountryFromLocale(const std::string& locale) {
    std::string body = LocaleBody(locale);
    auto underscore = body.find('_');
    if (underscore == std::string::npos) return {};
    std::string country = body.substr(underscore + 1);
    if (country.size() != 2 || !std::all_of(country.begin(), country.end(), [](unsigned char c) { return std::isalpha(c); }))
        return {};
    std::transform(country.begin(), country.end(), country.begin(), [](unsigned char c) { return std::toupper(c); });
    return country;
}

// Tries TZ, then /etc/timezone, then the link target of /etc/localtime, and takes the first valid
// name. A TZ holding a full rule, such as "CET-1CEST,M3.5.0,M10.5.0/3", fails on its commas and
// dots and falls through.
std::string LocalGeo::SystemTimeZone() {
    std::string tz = Env("TZ");
    if (!tz.empty()) {
        if (tz[0] == ':') tz.erase(0, 1);
        if (tz.find("zoneinfo/") != std::string::npos) tz = ZoneFromPath(tz);
        if (ValidZone(tz)) return tz;
    }
    std::ifstream file("/etc/timezone");
    std::string line;
    if (file && std::getline(file, line) && ValidZone(line)) return line;
    std::error_code ec;
    // The error_code form reports a missing file or a plain file through ec instead of throwing.
    auto target = std::filesystem::read_symlink("/etc/localtime", ec);
    if (!ec) {
        std::string zone = ZoneFromPath(target.string());
        if (ValidZone(zone)) return zone;
    }
    return "Etc/UTC";
}

// WorldTime appends the name to an address, so characters such as "?", "%", "." and spaces are
// refused.
bool LocalGeo::ValidZone(const std::string& zone) {
    if (zone.empty() || zone.size() > 64) return false;
    return std::all_of(zone.begin(), zone.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '+' || c == '-' || c == '/';
    });
}

std::string LocalGeo::IsoUtc(engine::SystemTime time) {
    using namespace std::chrono;
    auto micros = duration_cast<microseconds>(time.time_since_epoch()).count();
    auto seconds = micros / 1000000;
    auto fraction = micros % 1000000;
    // Division rounds toward zero, so times before 1970 leave a negative fraction. For -1
    // microsecond, seconds 0 and fraction -1 become -1 and 999999, which prints as
    // 1969-12-31T23:59:59.999999.
    if (fraction < 0) {
        fraction += 1000000;
        --seconds;
    }
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}+00:00", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_hour, tm.tm_min, tm.tm_sec, fraction);
}

void LocalGeo::Fetch(const std::string& url, Done done) {
    // Passing this as the owner drops the reply if this object is gone by then.
    http_.Get(url, {this, [done = std::move(done)](const HttpReply& reply) {
                        GeoReply geo;
                        geo.ok = reply.Ok();
                        geo.body = reply.body;
                        geo.error = reply.error;
                        done(geo);
                    }});
}

void LocalGeo::LookUp(Done done) {
    if (!countryUrl_.empty()) return Fetch(countryUrl_, std::move(done));
    // Only the country code is known here, so the country name stays empty.
    nlohmann::ordered_json body = {
        {"status", "success"}, {"country", ""}, {"countryCode", country_}, {"timezone", zone_}};
    GeoReply reply{true, body.dump(), ""};
    queue_.Later([reply, done = std::move(done)] { done(reply); });
}

void LocalGeo::WorldTime(const std::string& zone, Done done) {
    if (!ValidZone(zone)) {
        GeoReply reply{false, "", "bad time zone name"};
        queue_.Later([reply, done = std::move(done)] { done(reply); });
        return;
    }
    // The zone is appended directly, so the configured address has to end with its own separator.
    if (!worldTimeUrl_.empty()) return Fetch(worldTimeUrl_ + zone, std::move(done));
    // Read the date when the answer goes out, as a server would.
    queue_.Later([this, zone, done = std::move(done)] {
        nlohmann::ordered_json body = {{"utc_datetime", IsoUtc(date_.UtcNow())}, {"timezone", zone}};
        done(GeoReply{true, body.dump(), ""});
    });
}

}  // namespace platform
