/*
 * Computes a track's value at a time from the two keys around it.
 */
#include "engine/animation/anim_clip.h"

#include <algorithm>

namespace engine {

glm::vec4 AnimTrack::Sample(float time) const {
    if (keys.empty()) return glm::vec4(0);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above guarantee a key later than `time` and one before it, so both reads are in
    // range.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimKey& k) { return t < k.time; });
    const AnimKey& b = *next;
    const AnimKey& a = *(next - 1);
    if (curve == AnimCurve::Step || property == AnimProperty::Active) return a.value;
    float span = b.time - a.time;
    float u = span > 0 ? (time - a.time) / span : 1;
    // Keys 0 at 0 s and 6 at 2 s, sampled at 0.5 s, give u = 0.25: linear 1.5, smooth 0.9375.
    if (curve == AnimCurve::Smooth) u = u * u * (3 - 2 * u);
    return a.value + (b.value - a.value) * u;
}

}  // namespace engine
