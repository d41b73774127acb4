#pragma once
// The room match's rules that need no scene: how many bots fill the match, which
// member has the best connection, and when the master hands its role on.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace OnlineMatchRules {

// A match always holds ten fish: the members, then bots for the rest.
inline constexpr int kFishInMatch = 10;
int BotRequestNumber(int playersInRoom);

// The member (in the room's order) whose fish has the lowest ping, skipping the
// ids in `except` and members without a fish (`pingOf` answers nothing); the
// earlier member wins a tie.
std::optional<std::string> FindBestPingPlayer(const std::vector<std::string>& memberIds,
                                              const std::function<std::optional<int>(const std::string&)>& pingOf,
                                              const std::vector<std::string>& except);

// The master hands its role to the best member when its own ping is above 70 ms
// and the best member's is more than 30 ms lower.
inline constexpr int kHandOverPing = 70;
inline constexpr int kHandOverGain = 30;
bool ShouldHandOver(int ownPing, int bestPing, bool bestIsSelf);

}  // namespace OnlineMatchRules
