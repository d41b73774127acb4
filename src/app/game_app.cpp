#include "app/game_app.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace bladefin {

int RunWindowed(int argc, char** argv) {
    engine::Engine engine;
    engine::Log::Info("Bladefin starting");
    for (int i = 0; i < 3; ++i) engine.Frame();
    return engine::Faults::Count() == 0 ? 0 : 1;
}

}  // namespace bladefin
