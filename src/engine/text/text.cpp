#include "engine/text/text.h"

namespace engine {
namespace {

// Until a real text engine is installed, text lays out to nothing rather than
// failing: a window without fonts still runs.
class EmptyTextEngine final : public TextEngine {
public:
    TextLayout Layout(const std::string&, const TextStyle&, glm::vec2, float) override { return {}; }
};

std::unique_ptr<TextEngine>& Installed() {
    static std::unique_ptr<TextEngine> engine;
    return engine;
}

}  // namespace

TextEngine& TextEngine::Get() {
    auto& e = Installed();
    if (!e) e = std::make_unique<EmptyTextEngine>();
    return *e;
}

void TextEngine::Install(std::unique_ptr<TextEngine> engine) { Installed() = std::move(engine); }

}  // namespace engine
