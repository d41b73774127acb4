#pragma once
// The random source of the framework's helpers: the running engine's "gameplay"
// stream, so that the same seed gives the same draws (never the clock).
#include "engine/core/random.h"

class XRandom {
public:
    static constexpr const char* StreamName = "gameplay";
    static engine::RandomStream& Stream();
    // [0, 1)
    static float NextFloat();
    // A whole number from min up to max - 1.
    static int Range(int min, int max);
};
