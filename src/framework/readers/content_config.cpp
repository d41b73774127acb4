/*
 * Does the file work behind the ContentConfig template: finds the folder, loads the text and logs
 * errors.
 */
#include "framework/readers/content_config.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <fstream>
#include <sstream>

namespace content_config {

const std::string& ContentDir() {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string none;
    return engine::Engine::HasCurrent() ? engine::Engine::Current().ContentDir() : none;
}

bool ReadText(const std::string& dir, const std::string& file, std::string& text) {
    // Binary mode keeps the bytes as they are, with no line-end conversion.
    std::ifstream in(dir + "/configs/" + file, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

void Report(const std::string& file, const std::string& error) { engine::Log::Error("configs/{}: {}", file, error); }

}  // namespace content_config
