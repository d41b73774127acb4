#pragma once
// The match dump's parts of the endless run and of the golden fish, each as JSON text and
// empty when the match is not of that mode.
#include <optional>
#include <string>

namespace engine {
class Engine;
}
class GamePlayManager;

namespace MatchDumpEndless {

// The endless run: the level being played, the clock's length at that level, the
// run's points, companions and revives, and whether the run counts as finished.
std::optional<std::string> Endless(engine::Engine& engine, const GamePlayManager& driver);
// The golden fish: those alive (kind, boon, place), the spawn clock, the catches
// and the meat their remains left.
std::optional<std::string> GoldenFish(engine::Engine& engine);

}  // namespace MatchDumpEndless
