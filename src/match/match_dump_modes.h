#pragma once
// The map modes' parts of the match dump, as JSON text: the ruins' big-boss runs and
// the laboratory's timed events. Empty when the match has no such mode running.
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace MatchDumpModes {
std::optional<std::string> Ruins(engine::Engine& engine);
std::optional<std::string> SkillEvents(engine::Engine& engine);
}  // namespace MatchDumpModes
