#pragma once
// The playtest's online commands and the "online" part of its dump: a client of a
// real room server, driven like a player (the lobby opened as the Online button
// opens it) and, for the forged-event checks, sending a raw event of its own.
#include <optional>
#include <string>
#include <vector>

namespace bladefin {

// online lobby | online raise CODE RECEIVERS JSON-ARRAY. Empty: done; else the error.
std::string OnlineCommand(const std::vector<std::string>& args);
// The room as this client sees it; nothing when no room service runs.
std::optional<std::string> OnlineDumpJson();
// Whether this client speaks to a room server (its frames then keep real time).
bool OnlineActive();

}  // namespace bladefin
