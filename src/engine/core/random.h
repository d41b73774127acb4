#pragma once
// Named random streams on the engine's own generator and distributions, so that
// the same seed gives the same run on every machine and cosmetic draws (particles,
// shots) never shift gameplay draws.
#include <cstdint>
#include <map>
#include <string>

namespace engine {

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1);
    std::uint64_t NextU64();
    // [0, 1)
    double Next01();
    // A float between two bounds, both included.
    float Range(float min, float max);
    // A whole number from min up to max - 1 (min when max <= min).
    int Range(int min, int max);
    bool Chance(double p) { return Next01() < p; }

private:
    std::uint64_t s_[4];
};

class RandomStreams {
public:
    explicit RandomStreams(std::uint64_t seed = 1) : seed_(seed) {}
    void Reseed(std::uint64_t seed);
    std::uint64_t Seed() const { return seed_; }
    RandomStream& Get(const std::string& name);

private:
    std::uint64_t seed_;
    std::map<std::string, RandomStream> streams_;
};

}  // namespace engine
