/*
 * Decides bot count, best connection and master hand-over from plain arguments, keeping no state.
 */
#include "online/online_match_rules.h"

#include <algorithm>

namespace OnlineMatchRules {

// 3 members give 7 bots; 12 would give -2, which the clamp raises to 0.
int BotRequestNumber(int playersInRoom) { return std::clamp(kFishInMatch - playersInRoom, 0, kFishInMatch); }

std::optional<std::string> FindBestPingPlayer(const std::vector<std::string>& memberIds,
                                              const std::function<std::optional<int>(const std::string&)>& pingOf,
                                              const std::vector<std::string>& except) {
    std::optional<std::string> best;
    int bestPing = 0;
    for (const std::string& id : memberIds) {
        if (std::find(except.begin(), except.end(), id) != except.end()) continue;
        std::optional<int> ping = pingOf(id);
        if (!ping) continue;
        // The !best test accepts the first candidate, since no ping is below the starting 0.
        if (!best || *ping < bestPing) {
            best = id;
            bestPing = *ping;
        }
    }
    return best;
}

bool ShouldHandOver(int ownPing, int bestPing, bool bestIsSelf) {
    // Both limits are strict: 100 against 70 stays, 101 against 70 hands over.
    return !bestIsSelf && ownPing > kHandOverPing && ownPing - bestPing > kHandOverGain;
}

}  // namespace OnlineMatchRules
