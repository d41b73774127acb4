/*
 * Reads a player's point record from database JSON or from a map of strings, writes it back as
 * JSON, and supplies its text, equality and hash. Text and Whole let a number arrive either as a
 * JSON number or as a string. A point that cannot be read becomes INT64_MIN, a timestamp 0.
 */
#include "services/user_point.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <climits>
#include <ctime>
#include <functional>

namespace {

using nlohmann::json;

// The text of a value as the database gives it: a string as it is, anything else
// in its JSON form.
std::string Text(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// A whole number read from its text; `fallback` when it does not parse.
std::int64_t Whole(const std::string& text, std::int64_t fallback) {
    std::int64_t out = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be consumed: "120" gives 120, but "12.5" stops at the dot and gives the
    // fallback. Overflow sets ec and gives the fallback too.
    return ec == std::errc() && end == text.data() + text.size() ? out : fallback;
}

}  // namespace

UserPoint::UserPoint(std::string uid, std::string uname, std::string fishId, std::int64_t point,
                     std::int64_t timestamp, std::map<std::string, std::string> otherData)
    : UID(std::move(uid)),
      UName(std::move(uname)),
      FishId(std::move(fishId)),
      Point(point),
      Timestamp(timestamp),
      OtherData(std::move(otherData)) {}

UserPoint::UserPoint(const std::map<std::string, std::string>& values) {
    auto get = [&](const char* key) -> const std::string* {
        auto it = values.find(key);
        return it == values.end() ? nullptr : &it->second;
    };
    if (auto v = get(UIDPath)) UID = *v;
    if (auto v = get(UNamePath)) UName = *v;
    if (auto v = get(UFishId)) FishId = *v;
    // INT64_MIN keeps a missing or unreadable point distinct from a real zero and sorts it below
    // every other value.
    Point = get(PointPath) ? Whole(*get(PointPath), INT64_MIN) : INT64_MIN;
    if (auto v = get(TimestampPath)) Timestamp = Whole(*v, 0);
}

std::optional<UserPoint> UserPoint::CreatePointFromRecord(const std::string& recordJson) {
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next check catches.
    json record = json::parse(recordJson, nullptr, false);
    if (record.is_discarded() || record.is_null()) {
        engine::Log::Warn("Null DataSnapshot record in UserScore.CreateScoreFromRecord.");
        return std::nullopt;
    }
    if (!record.is_object() || !record.contains(UIDPath) || !record.contains(PointPath)) {
        engine::Log::Warn("Invalid record format in UserScore.CreateScoreFromRecord.");
        return std::nullopt;
    }
    UserPoint point;
    point.UID = Text(record[UIDPath]);
    // The contains check matters because indexing a missing key would insert a null, and Text
    // would turn that into the word "null".
    if (record.contains(UNamePath)) point.UName = Text(record[UNamePath]);
    if (record.contains(UFishId)) point.FishId = Text(record[UFishId]);
    point.Point = Whole(Text(record[PointPath]), INT64_MIN);
    if (record.contains(TimestampPath)) point.Timestamp = Whole(Text(record[TimestampPath]), 0);
    // A value here that is not an object is ignored. Nested values are kept as their JSON text, so
    // true becomes "true".
    if (auto data = record.find(OtherDataPath); data != record.end() && data->is_object())
        for (auto& [key, value] : data->items()) point.OtherData[key] = Text(value);
    return point;
}

std::string UserPoint::ToDictionary() const {
    json record = json::object();
    record[UIDPath] = UID;
    record[UNamePath] = UName;
    record[UFishId] = FishId;
    record[PointPath] = Point;
    record[TimestampPath] = Timestamp;
    // dump throws if a string is not valid UTF-8.
    return record.dump();
}

std::string UserPoint::ShortDateString() const {
    // Seconds from 0001-01-01 to 1970-01-01.
    constexpr std::int64_t kUnixEpoch = 62135596800;
    // Timestamp counts seconds from year 1, so 62135596800 becomes Unix time 0. The result is
    // shown in the device's time zone.
    std::time_t unix = static_cast<std::time_t>(Timestamp - kUnixEpoch);
    std::tm local{};
    if (!localtime_r(&unix, &local)) return {};
    // tm_mon counts from 0 and tm_year from 1900, hence the additions. Only the minutes are
    // padded: hour 9 and minute 5 print as 9:05.
    return fmt::format("{}/{}/{} {}:{:02}", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900, local.tm_hour,
                       local.tm_min);
}

std::string UserPoint::ToString() const {
    return fmt::format("UserID: {0}, Score: {1}, Timestamp: {2}", UID, Point, ShortDateString());
}

bool UserPoint::Equals(const UserPoint& other) const {
    // The names and OtherData do not count. GetHashCode uses the same three fields, so equal
    // records hash alike; change both together.
    return UID == other.UID && Point == other.Point && Timestamp == other.Timestamp;
}

std::int32_t UserPoint::GetHashCode() const {
    // Each hash is cut to its low 32 bits, and unsigned arithmetic lets the sum wrap where signed
    // overflow would be undefined. std::hash may differ between library implementations, so the
    // result is not fit for storing.
    auto h = [](auto v) { return static_cast<std::uint32_t>(std::hash<decltype(v)>{}(v)); };
    std::uint32_t sum = 17u * h(UID) + 31u * h(Point) + 47u * h(Timestamp);
    return static_cast<std::int32_t>(sum);
}
