#pragma once
// What the store accepts: the name of a week's leaderboard node, and a value that
// is a list of leaderboard records. Everything else is refused before it reaches
// the database.
#include <cstddef>
#include <string>
#include <string_view>

namespace store {

// The largest request body read, and the longest list a node may hold.
constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr std::size_t kMaxRecords = 5000;

// "leaderboard_week_" then "_", the week (1 to 54) and "_", the year (four digits),
// with no leading zeros: "leaderboard_week__51_2026".
bool IsLeaderboardNode(std::string_view name);

// Checks a request's value: null (the node is emptied) or a list of records, each
// an object of "user_id" (1 to 128 characters), "username" and "fishid" (at most
// 64), whole numbers "point" and "timestamp" in 64 bits and an optional flat "data"
// object; text is valid UTF-8 with no control characters. Returns why it is
// refused, or an empty string; `canonical` gets the value as the store keeps it.
std::string CheckLeaderboardValue(std::string_view json, std::string& canonical);

}  // namespace store
