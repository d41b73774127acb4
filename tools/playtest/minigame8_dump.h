#pragma once
// The bubble cut's part of the playtest dump: its state, the stage and cuts, the
// fish, the bubbles standing and the last swipe's result.
#include <nlohmann/json.hpp>

#include <optional>

namespace engine {
class Engine;
}

namespace bladefin {

std::optional<nlohmann::json> MiniGame8Dump(engine::Engine& engine);

}  // namespace bladefin
