#pragma once
// Where the built game and the player's data live.
#include <string>

namespace engine {

// The folder of the running program (the built game is one movable folder).
std::string ExecutableDir();
// The user's data folder for the game (XDG data home, else ~/.local/share).
std::string DefaultProfileDir(const std::string& game);

}  // namespace engine
