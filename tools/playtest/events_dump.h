#pragma once
// The seasonal events' part of the playtest's dump: the last lucky draw of the
// run, and the looks of the moon festival pass's cells, the winter journey's
// levels and the waiting-unlock cards while their views are shown.
#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace bladefin {

std::optional<std::string> EventsDumpJson(engine::Engine& engine);

}  // namespace bladefin
