/*
 * Loads the start-up timings from the content folder's JSON and keeps them until the folder
 * changes.
 */
#include "app/startup_waits.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/serial/record_json.h"

#include <fstream>
#include <sstream>

const StartupWaits& StartupWaits::Get() {
    static StartupWaits waits;
    static std::string readFrom;
    static bool read = false;
    std::string dir = engine::Engine::HasCurrent() ? engine::Engine::Current().ContentDir() : std::string();
    // The flag matters when dir is empty, since it then equals the initial readFrom.
    if (read && dir == readFrom) return waits;
    read = true;
    readFrom = dir;
    waits = StartupWaits{};
    std::ifstream in(dir + "/configs/startup.json", std::ios::binary);
    if (!in) return waits;
    std::ostringstream text;
    text << in.rdbuf();
    // Parsed into a separate object so a failed read leaves no half-filled values in waits.
    StartupWaits loaded;
    if (auto result = engine::serial::ReadOver(text.str(), loaded); !result)
        engine::Log::Error("configs/startup.json: {}", result.error);
    else
        waits = loaded;
    return waits;
}
