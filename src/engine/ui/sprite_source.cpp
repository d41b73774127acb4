/*
 * Holds the one process-wide sprite source; installing another destroys the previous one, so a
 * reference from Get must not be kept across Install.
 */
#include "engine/ui/sprite_source.h"

namespace engine {
namespace {

class NoSprites final : public SpriteSource {
public:
    std::optional<SpriteRef> Find(const std::string&) override { return std::nullopt; }
};

std::unique_ptr<SpriteSource>& Installed() {
    static std::unique_ptr<SpriteSource> source;
    return source;
}

}  // namespace

SpriteSource& SpriteSource::Get() {
    auto& s = Installed();
    // Also restores the empty source after a null was installed.
    if (!s) s = std::make_unique<NoSprites>();
    return *s;
}

void SpriteSource::Install(std::unique_ptr<SpriteSource> source) { Installed() = std::move(source); }

}  // namespace engine
