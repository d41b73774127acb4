#pragma once
// The snowball map's part of the match dump: the level the chooser gave, the
// player's roll and bar, and every armed ball (its owner, flight, size and heads).
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}
class GamePlayManager;

namespace MatchDumpSnowBall {

void Add(engine::Engine& engine, GamePlayManager& driver, nlohmann::ordered_json& match);

}  // namespace MatchDumpSnowBall
