#pragma once
// One player's record on the weekly endless leaderboard: who, with which fish, the
// week's best points and when they were made (whole seconds since 0001-01-01 UTC).
// The database form is an object of exactly five keys; a record read from the
// database may carry more ("data"), which is read and never written.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct UserPoint {
    static constexpr const char* UIDPath = "user_id";
    static constexpr const char* UNamePath = "username";
    static constexpr const char* UFishId = "fishid";
    static constexpr const char* PointPath = "point";
    static constexpr const char* TimestampPath = "timestamp";
    static constexpr const char* OtherDataPath = "data";

    UserPoint() = default;
    UserPoint(std::string uid, std::string uname, std::string fishId, std::int64_t point, std::int64_t timestamp,
              std::map<std::string, std::string> otherData = {});
    // From a map of key to value (each value as the text the database gives).
    explicit UserPoint(const std::map<std::string, std::string>& values);

    // A record from the database's JSON text of one child; none, with a warning,
    // for a missing record or one without "user_id" and "point".
    static std::optional<UserPoint> CreatePointFromRecord(const std::string& recordJson);
    // The record's database form, as JSON text: the five written keys.
    std::string ToDictionary() const;

    // The moment in local time, as the short date, a blank and the short time.
    std::string ShortDateString() const;
    std::string ToString() const;
    bool Equals(const UserPoint& other) const;
    std::int32_t GetHashCode() const;

    std::string UID;
    std::string UName;
    std::string FishId;
    std::int64_t Point = 0;
    std::int64_t Timestamp = 0;
    std::map<std::string, std::string> OtherData;
};
