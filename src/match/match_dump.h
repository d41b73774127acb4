#pragma once
// What the playtest shows of a running match: its state, mode, map, clock and
// every fish of the fish table, the revives taken and the player's own figures,
// as JSON text.
#include <optional>
#include <string>

namespace engine {
class Engine;
}

class MatchDump {
public:
    // Empty when no match driver is running.
    static std::optional<std::string> Json(engine::Engine& engine);
    static std::optional<std::string> StateName(engine::Engine& engine);
    static const char* NameOf(int state);
};
