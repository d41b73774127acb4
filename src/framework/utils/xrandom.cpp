#include "framework/utils/xrandom.h"

#include "engine/core/engine.h"

engine::RandomStream& XRandom::Stream() { return engine::Engine::Current().Random(StreamName); }

float XRandom::NextFloat() {
    // 24 bits, so that the float never rounds up to 1.
    return static_cast<float>(Stream().NextU64() >> 40) * (1.0f / 16777216.0f);
}

int XRandom::Range(int min, int max) { return Stream().Range(min, max); }
