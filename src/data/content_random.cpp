/*
 * Returns the running engine's stream, or one from a lasting fallback set seeded with 1.
 */
#include "data/content_random.h"

#include "engine/core/engine.h"

namespace data {

engine::RandomStream& ContentRandom(const std::string& stream) {
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().Random(stream);
    static engine::RandomStreams fallback(1);
    return fallback.Get(stream);
}

}  // namespace data
