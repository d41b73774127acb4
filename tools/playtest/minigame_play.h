#pragma once
// The mini games' part of the playtest: where a path-puzzle node lies on screen,
// so a script can tap it by name ("tapnode C"), and the dump's "minigame" entry:
// the puzzle's level, score and outcome, the shell's popups, and the mini-game
// fields of the saved document as the store holds them.
#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace bladefin {

// The window point of a node of the level being played, or none (with the reason).
std::optional<glm::vec2> MiniGameNodePoint(engine::Engine& engine, const std::string& node, std::string& error);
std::optional<std::string> MiniGameDumpJson(engine::Engine& engine);

}  // namespace bladefin
