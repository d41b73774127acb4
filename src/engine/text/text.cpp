/*
 * Keeps one text engine for the whole process, made by Get on first use unless Install has already
 * supplied one.
 */
#include "engine/text/text.h"

#include "engine/core/engine.h"
#include "engine/text/ttf_text_engine.h"

#include <stdexcept>

namespace engine {
namespace {
std::unique_ptr<TextEngine>& Installed() {
    static std::unique_ptr<TextEngine> engine;
    return engine;
}
}  // namespace

TextEngine& TextEngine::Get() {
    auto& installed = Installed();
    if (!installed) {
        // By default the fonts of the running game's content folder.
        if (!Engine::HasCurrent() || Engine::Current().ContentDir().empty())
            throw std::runtime_error("No text engine: install one or set the engine's content folder");
        installed = std::make_unique<TtfTextEngine>(Engine::Current().ContentDir() + "/fonts");
    }
    return *installed;
}

// Destroys the previous engine, so references from an earlier Get become invalid; installing null
// makes the next Get build the default again.
void TextEngine::Install(std::unique_ptr<TextEngine> engine) { Installed() = std::move(engine); }

}  // namespace engine
