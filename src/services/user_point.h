#pragma once
// One player's entry on the weekly endless leaderboard: who, with which fish, the
// best points of the week and when they were made.
#include <cstdint>
#include <string>

struct UserPoint {
    UserPoint(std::string userId, std::string username, std::string fishId, std::int64_t point,
              std::int64_t timestamp, std::string otherData)
        : userId(std::move(userId)),
          username(std::move(username)),
          fishId(std::move(fishId)),
          point(point),
          timestamp(timestamp),
          otherData(std::move(otherData)) {}

    std::string userId;
    std::string username;
    std::string fishId;
    std::int64_t point;
    std::int64_t timestamp;
    std::string otherData;
};
