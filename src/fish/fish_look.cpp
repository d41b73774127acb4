/*
 * Holds one shared look for all callers and reads it again only when the content folder differs
 * from the last one tried. A missing file or a failed read leaves the defaults in place.
 */
#include "fish/fish_look.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/serial/record_json.h"
#include "engine/ui/xml/value_parsing.h"

#include <fstream>
#include <sstream>

const FishLook& FishLook::Get() {
    static FishLook look;
    static std::string readFrom;
    std::string dir = engine::Engine::HasCurrent() ? engine::Engine::Current().ContentDir() : std::string();
    if (dir == readFrom) return look;
    // Recorded before the file is opened, so a failure is not retried on every call.
    readFrom = dir;
    look = FishLook{};
    std::ifstream in(dir + "/configs/fish_look.json", std::ios::binary);
    if (!in) return look;
    std::ostringstream text;
    text << in.rdbuf();
    // Parsed into a separate object, so a read that fails halfway cannot leave a mixture in the
    // shared look.
    FishLook read;
    if (auto result = engine::serial::ReadOver(text.str(), read); !result)
        engine::Log::Error("configs/fish_look.json: {}", result.error);
    else
        look = read;
    return look;
}

glm::vec4 FishLook::Tint(const std::string& text) { return engine::ParseColor(text).value_or(glm::vec4(1, 1, 1, 1)); }
