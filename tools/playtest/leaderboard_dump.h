#pragma once
// The weekly leaderboard's part of the playtest's dump: the week's node, the last
// read and upload, the records read, and, while the popup is shown, what it shows:
// loading or unavailable, the countdown, each row in view (place, medal, name,
// points) and the player's own row.
#include <optional>
#include <string>

namespace bladefin {

std::optional<std::string> LeaderboardDumpJson();

}  // namespace bladefin
