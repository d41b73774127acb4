#pragma once
// The snowball map's part of the match dump: the level the chooser gave, the
// player's roll and bar, and every armed ball (its owner, flight, size and heads).
#include <optional>
#include <string>

namespace engine {
class Engine;
}
class GamePlayManager;

namespace MatchDumpSnowBall {

// JSON text of the part, or none off the snowball map.
std::optional<std::string> Json(engine::Engine& engine, GamePlayManager& driver);

}  // namespace MatchDumpSnowBall
