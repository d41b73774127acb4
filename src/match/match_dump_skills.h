#pragma once
// The skills' part of the match dump: each fish's skills, its counters, its running
// timed effects and shield, and what fired on it since its set-up; and the sum of
// the firings over the fish of the match. Each is a JSON object's text.
#include <string>
#include <vector>

class FishBehavior;

namespace MatchDumpSkills {

std::string FishJson(const FishBehavior& fish);
std::string SumJson(const std::vector<const FishBehavior*>& fish);

}  // namespace MatchDumpSkills
