#pragma once
// The relic map's part of the playtest's dump: the relic record as the store holds
// it (the trial's matches left, its blade, the ended trial, the tutorial), and,
// while the relic message is shown, its look and each cell's blade and button.
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace bladefin {

std::optional<std::string> RelicDumpJson(engine::Engine& engine);

}  // namespace bladefin
