/*
 * Produces repeatable random numbers: SplitMix spreads one seed over a generator's four state
 * words, and each draw advances that state, so the order of draws decides the results. A named
 * stream starts from the shared seed mixed with a hash of its name, so its numbers depend neither
 * on when it is first asked for nor on draws from other streams.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
std::uint64_t HashName(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}
}  // namespace

RandomStream::RandomStream(std::uint64_t seed) {
    for (auto& v : s_) v = SplitMix(seed);
}

std::uint64_t RandomStream::NextU64() {  // xoshiro256**
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

double RandomStream::Next01() { return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0); }

float RandomStream::Range(float min, float max) {
    // 53 bits mapped onto [0, 1] inclusive so both bounds can come up.
    double u = static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can exceed an int; Range(2, 5) has a span of 3 and
    // gives 2, 3 or 4.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextU64() % span));
}

void RandomStreams::Reseed(std::uint64_t seed) {
    seed_ = seed;
    // Get creates the streams anew from the new seed; references it returned earlier are invalid
    // from here on.
    streams_.clear();
}

RandomStream& RandomStreams::Get(const std::string& name) {
    auto it = streams_.find(name);
    if (it == streams_.end()) it = streams_.emplace(name, RandomStream(seed_ ^ HashName(name))).first;
    return it->second;
}

}  // namespace engine
