#pragma once
// The skills' part of the match dump: each fish's skills, its counters, its running
// timed effects and shield, and what fired on it since its set-up; and the match's
// sum of the firings of the fish on its table.
#include <nlohmann/json_fwd.hpp>

class FishBehavior;

namespace MatchDumpSkills {

void AddFish(const FishBehavior& fish, nlohmann::ordered_json& entry);
// Adds "skillsFired" to the match from the fish entries already added.
void AddMatch(nlohmann::ordered_json& match);

}  // namespace MatchDumpSkills
